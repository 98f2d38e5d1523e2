#pragma once

#include <vector>

#include "progression/tutorial/guide_cue.h"

namespace merrodale {

class Rules;

/// The script of the main map's tutorial: STEP_0 to STEP_SMALL_TOWN_1.
std::vector<GuideCue> FactoryCues(Rules& rules);

}  // namespace merrodale
