/*
 * Submits the whole model once per stored instance, combining the node's matrix and opacity with
 * the instance's own.
 */
#include "engine/render/model_instances.h"

#include "engine/render/models/model_library.h"
#include "engine/scene/engine.h"

namespace merrodale {

void ModelInstances::Submit(DrawList& list, const Camera&) {
    // An empty list returns before the library is asked for meshes.
    if (instances.empty()) return;
    const ModelAsset& model = GetEngine().Service<ModelLibrary>().WithMeshes(modelName);
    const Vec4 fade(1, 1, 1, GetNode().OpacityInHierarchy());
    for (const Instance& instance : instances) {
        list.Add(model, {GetNode().WorldMatrix() * instance.matrix, instance.tint * fade, instance.sway});
    }
}

}  // namespace merrodale
