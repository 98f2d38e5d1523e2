/*
 * Flattens models and parts into one item per mesh, each with its bounds already moved by the
 * instance's matrix, so that a frustum test needs no further transforms.
 */
#include "engine/render/draw_list.h"

#include "engine/render/models/model_asset.h"

namespace merrodale {

void DrawList::Add(const ModelAsset& model, const Instance& instance) {
    for (size_t i = 0; i < model.parts.size(); ++i) {
        if (model.IsShown(i))
            Add(model.parts[i], {instance.matrix * model.parts[i].rest, instance.tint, instance.sway});
    }
}

void DrawList::Add(const ModelPart& part, const Instance& instance, bool isStatic) {
    if (instance.tint.a <= 0) return;
    for (const Mesh& mesh : part.meshes) {
        items.push_back({&mesh, instance, mesh.bounds.Transformed(instance.matrix), isStatic});
    }
}

// The pointers lead into `items`, so a later Add or Clear leaves them dangling.
std::vector<const DrawItem*> DrawList::Within(const Frustum& frustum) const {
    std::vector<const DrawItem*> seen;
    for (const DrawItem& item : items) {
        if (frustum.Touches(item.bounds)) seen.push_back(&item);
    }
    return seen;
}

}  // namespace merrodale
