#pragma once

// Everything that a layout needs. docs/kit.md shows how it fits together.

#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/kit/button_click.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/frames.h"
#include "ui/kit/indicators.h"
#include "ui/kit/pictures.h"
#include "ui/kit/texts.h"
