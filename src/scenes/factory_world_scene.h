#pragma once

#include <string_view>

namespace merrodale {

class Node;
class Rules;
struct Channels;

/// A factory's world: the scenery of a theme ("0" to "9", or "west"), the floor marks, the props and the camera's
/// movers. Nothing in it is needed for the factory to run, so it is unloaded during a town visit.
void BuildFactoryWorld(Node& root, Rules& rules, Channels& channels, std::string_view theme);

}  // namespace merrodale
