#pragma once

#include <string>

#include "engine/widgets/graphic.h"

namespace merrodale {

class ParticleSystem;

/// Shows each particle of a flat system on a page as a sprite, `spriteSize` canvas units wide at particle size 1.
/// Positions count from the middle of its rectangle, y up.
class SpriteParticles : public Graphic {
public:
    SpriteParticles(const ParticleSystem& system, std::string sprite, float spriteSize)
        : sprite(std::move(sprite)), system(system), spriteSize(spriteSize) {}

    void Paint(Painter& painter, Vec2 size) const override;

    std::string sprite;

private:
    const ParticleSystem& system;
    float spriteSize;
};

}  // namespace merrodale
