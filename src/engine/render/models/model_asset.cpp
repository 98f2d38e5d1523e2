/*
 * Counts the triangles that show at rest, where a hidden part also hides its descendants.
 */
#include "engine/render/models/model_asset.h"

namespace merrodale {

// Part 0 shows whatever its flag says, and ends the climb.
bool ModelAsset::IsShown(size_t part) const {
    return part == 0 || (!parts[part].hidden && IsShown(parts[part].parent));
}

int ModelAsset::Triangles() const {
    int triangles = 0;
    for (size_t part = 0; part < parts.size(); ++part) {
        if (!IsShown(part)) continue;
        for (const Mesh& mesh : parts[part].meshes) {
            triangles += mesh.Triangles();
        }
    }
    return triangles;
}

}  // namespace merrodale
