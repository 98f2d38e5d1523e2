#pragma once

#include <string_view>

namespace merrodale {

class Node;
struct FactoryPlan;

/// Puts a world's scenery under `root`: the plan's floors, walls, beds, bays and props in the theme's colours, and the
/// landscape round them. The themes are "0" to "9" and "west", each a model "worlds/world_<theme>".
void DressWorld(Node& root, const FactoryPlan& plan, std::string_view theme);

}  // namespace merrodale
