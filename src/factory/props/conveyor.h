#pragma once

#include "engine/scene/component.h"

namespace merrodale {

/// Scrolls the surface of every belt: they all wear one shared material.
class Conveyor : public Component {
public:
    /// The seconds in which the surface moves on by one slat.
    explicit Conveyor(float animatorTime) : animatorTime(animatorTime) {}

    void OnStart() override;
    void OnDestroy() override { SetOffset(1); }

private:
    void SetOffset(float offset) const;

    float animatorTime;
};

}  // namespace merrodale
