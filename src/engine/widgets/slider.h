#pragma once

#include "engine/widgets/panel.h"

namespace merrodale {

/// A bar that fills from the left. It shows a value; the player cannot drag it.
class Slider : public Graphic {
public:
    Slider(const PanelStyle& track, const PanelStyle& fill) : track(track), fill(fill) {}

    void Paint(Painter& painter, Vec2 size) const override;

    float value = 0;  // shown clamped to 0..1
    PanelStyle track;
    PanelStyle fill;
};

}  // namespace merrodale
