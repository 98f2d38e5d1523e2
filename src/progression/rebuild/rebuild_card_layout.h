#pragma once

#include "progression/rebuild/rebuild_factory_data.h"
#include "ui/kit/element.h"

namespace merrodale {

class Rules;

/// The card of a factory level, as the level's saved status has it now.
kit::Element RebuildCard(Rules& rules, REBUILD_FACTORY_LEVEL level);

}  // namespace merrodale
