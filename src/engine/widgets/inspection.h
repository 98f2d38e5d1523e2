#pragma once

// What a player sees on the screen and can tap, for tests and the playtest tools. Rectangles are in pixels.

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/geometry.h"

namespace merrodale {

class Engine;
class Node;

struct ScreenReport {
    struct ShownText {
        std::string text;  // without tags
        Rect rect;
        Node* node = nullptr;
    };

    struct Tappable {
        std::string path;
        Rect rect;
        Vec2 point;  // where a tap reaches it
        Node* node = nullptr;
    };

    std::vector<ShownText> texts;
    std::vector<Tappable> tappable;
    /// Texts that are clipped, overlap, leave the screen or are squeezed too small to read, and tappables that leave
    /// it.
    std::vector<std::string> problems;
};

/// Leaves out whatever is transparent, scrolled away or under a covering TapBlocker.
ScreenReport InspectScreen(Engine& engine);

/// A point at which a press reaches the node's handler, or a handler inside or around the node; nothing when the node
/// is hidden, covered or scrolled away.
std::optional<Vec2> TapPointOf(Node& node);

/// Moves the scroll views around the node, where they must, so that it shows.
void ScrollIntoView(Node& node);

}  // namespace merrodale
