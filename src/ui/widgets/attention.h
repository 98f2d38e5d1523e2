#pragma once

#include "ui/widgets/auto_rotate.h"
#include "ui/widgets/delay_show.h"
#include "ui/widgets/game_effect_finger.h"
#include "ui/widgets/game_effect_scaler.h"
#include "ui/widgets/game_effect_text_write.h"
#include "ui/widgets/horizontally_show.h"
#include "ui/widgets/image_effect.h"
#include "ui/widgets/toggle_animation.h"
