/*
 * Paints each particle as a sprite by changing the painter's transform, which is put back at the
 * end for whatever is painted next.
 */
#include "engine/animation/sprite_particles.h"

#include "engine/animation/particle_system.h"
#include "engine/widgets/painter.h"

namespace merrodale {

void SpriteParticles::Paint(Painter& painter, Vec2 size) const {
    const Affine toScreen = painter.state.toScreen;
    for (const Particle& particle : system.Particles()) {
        // In a rectangle of 200 by 100, a particle at (10, 20) is centred at (110, 30).
        const Vec2 centre = size / 2.0f + Vec2(particle.position.x, -particle.position.y);
        painter.state.toScreen =
            toScreen * Affine::Translation(centre) * Affine::Turn(particle.angle, Vec2(system.SizeOf(particle)));
        painter.Sprite(sprite, Rect::Around(Vec2(0), Vec2(spriteSize)), color * system.ColorOf(particle));
    }
    painter.state.toScreen = toScreen;
}

}  // namespace merrodale
