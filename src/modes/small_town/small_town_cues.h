#pragma once

#include <vector>

#include "progression/tutorial/guide_cue.h"

namespace merrodale {

class Rules;

/// The script of the tutorial inside the town. SmallTownGuideSo decides when each step comes, and what its tap does.
std::vector<GuideCue> SmallTownCues(Rules& rules);

}  // namespace merrodale
