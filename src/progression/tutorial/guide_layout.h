#pragma once

#include <vector>

#include "progression/tutorial/guide_cue.h"

namespace merrodale {

class Node;
class Rules;

/// Adds a Guide with an overlay for each cue to a scene of the interface, over everything that it holds so far.
void AddGuide(Node& scene, Rules& rules, const std::vector<GuideCue>& cues);

}  // namespace merrodale
