#pragma once

#include <span>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace merrodale {

/// How a system's particles are born and how they live. Lengths are in the space of its node.
struct ParticleSettings {
    struct Range {
        float low;
        float high = low;
    };

    /// `Play` emits `burst` particles at once, and then `rate` a second until `Stop`.
    int burst = 0;
    float rate = 0;
    Range lifetime{1};
    /// Half the size of the box in which they are born.
    Vec3 birthBox{0};
    /// They fly off within `spread` degrees of straight up: 180 is every way. Flat ones stay in the xy plane of a page.
    float spread = 180;
    bool isFlat = false;
    Range speed{1};
    Vec3 gravity{0};
    /// The speed dies away by this rate a second.
    float drag = 0;
    Range size{1};
    /// Degrees a second. Particles that spin are born at any angle, the others upright.
    Range spin{0};
    /// Each particle takes one.
    std::vector<Color> colors{Color{}};
    Curve sizeOverLife{{0, 0}, {0.15f, 1}, {0.7f, 1}, {1, 0}};
    Curve alphaOverLife{{0, 1}};
};

struct Particle {
    /// From 0 at birth to 1.
    float Age() const { return lived / lifetime; }

    Vec3 position;
    Vec3 velocity;
    float lived;
    float lifetime;
    float size;
    Vec3 spinAxis;
    float angle;
    float spin;
    Color color;
};

/// Simulates particles in the space of its node, and stands still while hidden. It shows nothing by itself: put a
/// `ModelParticles` or a `SpriteParticles` beside it. Its dice are its own, so effects never change the game.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    void Play();
    /// Ends the steady emission; the particles live on.
    void Stop() { isEmitting = false; }
    /// Stops, and removes the particles.
    void Clear();
    void Emit(int count);

    /// The living particles, which the caller may move.
    std::span<Particle> Particles() { return particles; }
    std::span<const Particle> Particles() const { return particles; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    void OnUpdate(float deltaTime) override;

    ParticleSettings settings;

private:
    std::vector<Particle> particles;
    bool isEmitting = false;
    float owed = 0;
};

}  // namespace merrodale
