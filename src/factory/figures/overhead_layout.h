#pragma once

// What floats over figures and vehicles. Each is a new child of `parent`, so many units up, that faces the player.

#include <string>

namespace merrodale {

class Node;
class Slider;

inline constexpr float kOverHead = 2.6f;

/// A speech bubble round an Image named "Picture".
Node& AddBubble(Node& parent, float height, const std::string& sprite = {});

/// A small progress bar with an icon at its left end.
Node& AddBar(Node& parent, float height, const std::string& sprite, Slider*& slider);

}  // namespace merrodale
