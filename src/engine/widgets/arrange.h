#pragma once

#include <span>

#include "engine/widgets/layout.h"

namespace merrodale {

/// Gives a box to every widget from `root` on, which together are one tree. The root takes `rootSize`, or else the size
/// that it asks for. Widths are settled before heights, because a text's height depends on its width.
void Arrange(std::span<PlacedWidget> widgets, int root, std::optional<Vec2> rootSize);

}  // namespace merrodale
