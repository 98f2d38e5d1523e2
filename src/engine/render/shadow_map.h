#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/shadow_quality.h"

namespace merrodale {

class MeshBuffers;

/// The world's depth as the sun sees it, over the stretch of ground that a camera looks at.
class ShadowMap {
public:
    static constexpr int kSize = 2048;

    explicit ShadowMap(glm::vec3 towardsSun);

    /// May leave its own framebuffer bound.
    void Update(const DrawList& list, const glm::mat4& cameraViewProjection, ShadowQuality quality,
                MeshBuffers& buffers);

    const gl::Texture& Depth() const { return depth; }
    /// From the world to the texture's 0..1 on each axis.
    glm::mat4 WorldToTexture() const;
    float TexelInWorld() const { return region.Size().x / kSize; }

private:
    void Cover(const Bounds& needed);
    glm::mat4 ViewProjection() const;

    gl::Texture depth{{kSize, kSize}, gl::Texture::Format::kDepth};
    gl::Framebuffer target{depth};
    gl::Shader shader;
    glm::mat4 worldToSun;
    /// What the map covers, in the sun's space.
    Bounds region;
    /// What the map holds, for telling when it need not be redrawn.
    std::vector<std::pair<const Mesh*, glm::mat4>> drawn;
};

}  // namespace merrodale
