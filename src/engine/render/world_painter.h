#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/render/color_grade.h"
#include "engine/render/mesh_buffers.h"
#include "engine/render/shadow_map.h"

namespace merrodale {

class SharedMaterials;

/// One look at a draw list.
struct WorldView {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    ColorGrade grade;
    /// Game seconds, for whatever sways.
    float time = 0;
    /// Without a quality it is a studio picture: lit from beside the camera, with no shadows or shade patches.
    std::optional<ShadowQuality> shadows;
};

/// Culls a draw list and draws it in sunlight. It exists only while the graphics device is active.
class WorldPainter {
public:
    WorldPainter(SharedMaterials& materials, bool isSoftware) : materials(materials), buffers(isSoftware) {}

    /// Draws over the target's colours, with fresh depth, and leaves it bound with depth tests, culling and blending
    /// off. Returns the number of triangles in view.
    int Draw(const DrawList& list, const WorldView& view, const gl::Framebuffer& target);
    /// Lets go of the list's meshes, which may then be destroyed.
    void Forget(const DrawList& list);
    void ForgetAll() { buffers.ForgetAll(); }

private:
    int DrawInOrder(std::span<const DrawItem* const> items, const WorldView& view);
    void UseShader(const WorldView& view, const std::string& materialName);

    SharedMaterials& materials;
    MeshBuffers buffers;
    std::optional<ShadowMap> shadowMap;
    /// By their defines, each compiled on first use.
    std::map<std::string, gl::Shader> shaders;
};

}  // namespace merrodale
