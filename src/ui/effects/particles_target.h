#pragma once

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace merrodale {

class ParticleSystem;

/// Bursts a handful of particles and draws them, ever faster, to one point. Its node goes with the last of them.
class ParticlesTarget : public Component {
public:
    static constexpr int defCount = 12;

    explicit ParticlesTarget(ParticleSystem& ps) : ps(ps) {}

    /// The point is in the system's own space. A count of 0 means the default.
    void Play(Vec3 point, int count);
    void OnLateUpdate(float deltaTime) override;

    /// The share of the remaining way that a particle covers in a frame, by its age.
    Curve posOverTimeAC{{0.35f, 0}, {0.6f, 0.07f}, {0.85f, 0.3f}, {0.95f, 1}};

private:
    ParticleSystem& ps;
    Vec3 targetPos{0};
};

}  // namespace merrodale
