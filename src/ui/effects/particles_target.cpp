#include "ui/effects/particles_target.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/scene/node.h"

namespace merrodale {

void ParticlesTarget::Play(Vec3 point, int count) {
    targetPos = point;
    ps.Emit(count == 0 ? defCount : count);
}

void ParticlesTarget::OnLateUpdate(float /*deltaTime*/) {
    for (Particle& particle : ps.Particles()) {
        particle.position =
            Lerp(particle.position, targetPos, std::clamp(posOverTimeAC.Evaluate(particle.Age()), 0.0f, 1.0f));
    }
    if (ps.Particles().empty()) GetNode().Destroy();
}

}  // namespace merrodale
