#pragma once

#include <string>

#include "engine/render/drawable.h"

namespace merrodale {

class ParticleSystem;

/// Shows each particle of a system in the world as a copy of one model, scaled by its size and tinted by its colour.
class ModelParticles : public Drawable {
public:
    ModelParticles(const ParticleSystem& system, std::string modelName)
        : system(system), modelName(std::move(modelName)) {}

    void Submit(DrawList& list, const Camera& camera) override;

private:
    const ParticleSystem& system;
    std::string modelName;
};

}  // namespace merrodale
