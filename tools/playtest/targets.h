#pragma once

// What a finger can reach, in the interface and in the world alike.

#include <optional>
#include <vector>

#include "engine/widgets/inspection.h"

namespace merrodale::playtest {

/// The screen's report, with the world's tappable objects that are in view added to it.
ScreenReport InspectAll(Engine& engine);

/// Where a tap reaches the node as the screen stands.
std::optional<Vec2> PointOf(Node& node);

/// Scrolls the lists round the node, or pans the camera if the player may, and gives where a tap then reaches it. The
/// camera stays as it was when that does not help.
std::optional<Vec2> BringIntoReach(Node& node);

}  // namespace merrodale::playtest
