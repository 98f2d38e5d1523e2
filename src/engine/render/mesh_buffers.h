#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/work_pacer.h"

namespace merrodale {

/// Keeps meshes on the graphics device from their first use on, and draws their copies. A mesh must outlive it,
/// or be forgotten first.
/// The shader in use finds a vertex at locations 0 to 3 and its instance at 4 to 8, as in world_shaders.cpp.
class MeshBuffers {
public:
    explicit MeshBuffers(bool isSoftware);

    /// One call for each run of items that share a mesh. Returns the number of triangles drawn.
    int Draw(std::span<const DrawItem* const> items);
    void Forget(const Mesh& mesh) { uploaded.erase(&mesh); }
    void ForgetAll() { uploaded.clear(); }
    /// See WorkPacer::EndPortion.
    void EndPortion() {
        if (pacer) pacer->EndPortion();
    }

private:
    struct InstanceRow {
        glm::vec4 matrixRows[3];
        glm::vec4 tint;
        float sway;
    };

    struct Uploaded {
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
        gl::Buffer instances;
    };

    Uploaded& Upload(const Mesh& mesh);

    std::unordered_map<const Mesh*, Uploaded> uploaded;
    std::vector<InstanceRow> rows;
    std::optional<WorkPacer> pacer;
};

}  // namespace merrodale
