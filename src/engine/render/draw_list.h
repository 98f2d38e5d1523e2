#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/render/bounds.h"

namespace merrodale {

struct Mesh;
struct ModelAsset;
struct ModelPart;

/// Where one copy of something is drawn, and how.
struct Instance {
    glm::mat4 matrix{1};
    glm::vec4 tint{1};
    float sway = 0;
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    Instance instance;
    Bounds bounds;
    /// Its shadow may be kept from frame to frame.
    bool isStatic = false;
};

/// Everything that a camera might see, gathered anew for each frame. Copies of one model are drawn in one call however
/// they were added. The models must have their meshes (ModelLibrary::WithMeshes).
class DrawList {
public:
    /// The whole model, at rest.
    void Add(const ModelAsset& model, const Instance& instance);
    void Add(const ModelPart& part, const Instance& instance, bool isStatic = false);

    const std::vector<DrawItem>& Items() const { return items; }
    std::vector<const DrawItem*> Within(const Frustum& frustum) const;
    void Clear() { items.clear(); }

private:
    std::vector<DrawItem> items;
};

}  // namespace merrodale
