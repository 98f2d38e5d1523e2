#include "ui/effects/game_ui_effect_manager.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/sprite_particles.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout.h"
#include "infrastructure/channels/effect_channels.h"
#include "ui/effects/particles_target.h"

namespace merrodale {

void GameUIEffectManager::ShowCollectionEffect(const ShowCollectionEffectSEArg& request) {
    constexpr float kIconSize = 96;
    const auto type = static_cast<size_t>(request.EffectType);
    const Vec2 from(request.FromPosition);
    const Vec2 target = type < defTarget.size() ? CanvasPositionOf(*defTarget[type]) : Vec2(request.TargetPosition);

    Node& flight = GetNode().AddChild("Flight");
    flight.SetLocalPosition(Vec3(from, 0));
    auto& particles = flight.Add<ParticleSystem>(ParticleSettings{
        .lifetime = {0.85f, 1.35f},
        .isFlat = true,
        .speed = {500, 1700},
        .drag = 6,
        .size = {0.85f, 1.1f},
        .sizeOverLife = {{0, 0.2f}, {0.12f, 1}, {0.8f, 1}, {1, 0.6f}},
    });
    flight.Add<SpriteParticles>(particles, sprites.at(type), kIconSize);
    flight.Add<ParticlesTarget>(particles).Play(Vec3(target - from, 0), request.EffectCount);
}

}  // namespace merrodale
