/*
 * Keeps a list of particles and moves it on by the frame time. `Emit` rolls a newborn's properties
 * from the settings; `OnUpdate` first emits what the rate owes, then moves and ages the whole
 * list, newborns included, and drops those that have lived out. Size and colour over life are not
 * stored but worked out from the age when asked for.
 */
#include "engine/animation/particle_system.h"

#include <cmath>

#include "engine/scene/engine.h"

namespace merrodale {
namespace {

struct ParticleDice : Random {
    ParticleDice() : Random(1) {}

    float Draw(ParticleSettings::Range range) { return FloatBetween(range.low, range.high); }

    Vec3 Direction(float spreadDegrees, bool isFlat) {
        const float spread = glm::radians(spreadDegrees);
        if (isFlat) {
            const float angle = FloatBetween(-spread, spread);
            return {std::sin(angle), std::cos(angle), 0};
        }
        // Drawing the height evenly spreads directions evenly over the cap of the sphere; drawing
        // the angle evenly would crowd them around straight up. At 180 degrees the heights run
        // from -1 to 1, the whole sphere.
        const float height = FloatBetween(std::cos(spread), 1);
        const float reach = std::sqrt(1 - height * height);
        const float bearing = glm::radians(FloatBetween(0, 360));
        return {reach * std::cos(bearing), height, reach * std::sin(bearing)};
    }
};

}  // namespace

// Each call gives the burst again, even while the system is already emitting.
void ParticleSystem::Play() {
    Emit(settings.burst);
    isEmitting = true;
}

void ParticleSystem::Clear() {
    Stop();
    particles.clear();
}

void ParticleSystem::Emit(int count) {
    auto& dice = GetEngine().Service<ParticleDice>();
    for (int index = 0; index < count; ++index) {
        Particle particle{};
        for (int axis = 0; axis < 3; ++axis)
            particle.position[axis] = settings.birthBox[axis] * dice.Draw({-1, 1});
        particle.velocity = dice.Direction(settings.spread, settings.isFlat);
        particle.velocity *= dice.Draw(settings.speed);
        particle.lifetime = dice.Draw(settings.lifetime);
        particle.size = dice.Draw(settings.size);
        particle.spinAxis = settings.isFlat ? kForward : dice.Direction(180, false);
        particle.spin = dice.Draw(settings.spin);
        particle.angle = particle.spin == 0 ? 0 : dice.Draw({0, 360});
        particle.color = dice.Pick(settings.colors);
        particles.push_back(particle);
    }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * settings.sizeOverLife.Evaluate(particle.Age());
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color.WithAlpha(particle.color.a * settings.alphaOverLife.Evaluate(particle.Age()));
}

void ParticleSystem::OnUpdate(float deltaTime) {
    if (isEmitting) {
        owed += settings.rate * deltaTime;
        // The fraction is carried to the next frame: at 30 a second and 60 frames a second each
        // frame owes 0.5, so one particle is born every second frame.
        const float due = std::floor(owed);
        owed -= due;
        if (due > 0) Emit(static_cast<int>(due));
    }
    if (particles.empty()) return;
    // An exponential makes the drag independent of the frame rate: two half steps multiply to the
    // same factor as one whole step.
    const float kept = std::exp(-settings.drag * deltaTime);
    for (Particle& particle : particles) {
        particle.lived += deltaTime;
        particle.velocity = (particle.velocity + settings.gravity * deltaTime) * kept;
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.lived >= particle.lifetime; });
}

}  // namespace merrodale
