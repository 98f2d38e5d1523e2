#pragma once

#include "engine/widgets/canvas.h"

namespace merrodale {

/// Widgets that stand at their node's place in the world and face the player: a level over a machine, a bar, a bubble.
/// The canvas is as large as its content, with its pivot on the point. It shows through the topmost camera that sees
/// the node's layer, over the whole world and, unless its order is raised, beneath the pages.
class WorldCanvas : public Canvas {
public:
    static constexpr int kOrder = -100;

    explicit WorldCanvas(int order = kOrder) : Canvas(order) {}

    bool IsInWorld() const override { return true; }
    std::optional<Spot> Locate(const Screen& screen) const override;

    /// It grows and shrinks with the zoom, but only between these multiples of its size on a page, to stay legible.
    float leastScale = 0.7f;
    float greatestScale = 1.3f;
    float unitsPerMetre = 50;
};

}  // namespace merrodale
