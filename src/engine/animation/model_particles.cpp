/*
 * Adds one model instance to the draw list for each particle that has a size above 0.
 */
#include "engine/animation/model_particles.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/animation/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/models/model_library.h"
#include "engine/scene/engine.h"

namespace merrodale {

void ModelParticles::Submit(DrawList& list, const Camera& /*camera*/) {
    // The model is not asked for until there is a particle to show.
    if (system.Particles().empty()) return;
    const ModelAsset& model = GetEngine().Service<ModelLibrary>().WithMeshes(modelName);
    for (const Particle& particle : system.Particles()) {
        const float size = system.SizeOf(particle);
        if (size <= 0) continue;
        // The model is scaled first, then turned, then moved to the particle, and last placed by
        // the node, so living particles follow their node.
        Mat4 matrix = glm::translate(GetNode().WorldMatrix(), particle.position);
        matrix = glm::scale(glm::rotate(matrix, glm::radians(particle.angle), particle.spinAxis), Vec3(size));
        list.Add(model, {.matrix = matrix, .tint = system.ColorOf(particle).ToVec4()});
    }
}

}  // namespace merrodale
