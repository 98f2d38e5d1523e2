#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace merrodale {

/// The wheels of the model on its node: the parts named "wheel...", which spin, and "steer...", which turn. Only the
/// angles belong to the simulation; the parts are posed when a picture is drawn.
class Wheels : public Component {
public:
    void OnCreate() override;

protected:
    void Spin(float degrees);

    /// Degrees to the left of straight ahead.
    float steering = 0;

private:
    void Pose() const;

    std::vector<Node*> spinning;
    std::vector<Node*> steered;
    float spin = 0;
};

/// The wheels of a factory vehicle, which spin while it drives.
class ZoneForklift : public Wheels {
public:
    void StartMove() { doRotate = true; }
    void Stop() { doRotate = false; }

    void OnUpdate(float) override {
        if (doRotate) Spin(autoRotateSpeed);
    }

private:
    /// Degrees a frame.
    static constexpr float autoRotateSpeed = 10;

    bool doRotate = false;
};

/// The wheels of a passing car, which never stop.
class CarWheel : public Wheels {
public:
    void OnUpdate(float) override { Spin(autoRotateSpeed); }

private:
    static constexpr float autoRotateSpeed = 20;
};

}  // namespace merrodale
