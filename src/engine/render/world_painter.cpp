#include "engine/render/world_painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>

#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/world_shaders.h"

namespace merrodale {
namespace {

constexpr glm::vec3 kTowardsSun(-0.42f, 0.76f, 0.52f);
/// In the camera's space: above, to the left and well in front.
constexpr glm::vec3 kTowardsStudioLamp(-0.5f, 0.5f, 0.7f);
constexpr float kNormalOffsetInTexels = 2.6f;

int ShadowTaps(const WorldView& view) {
    if (!view.shadows) return 0;
    return view.shadows == ShadowQuality::kLive ? 4 : 1;
}

Mesh::Kind LayerOf(const DrawItem& item) {
    const bool faded = item.instance.tint.a < 1 && item.mesh->kind != Mesh::Kind::kShade;
    return faded ? Mesh::Kind::kTranslucent : item.mesh->kind;
}

/// Brings the copies of each mesh together, in an order that does not depend on where meshes lie in memory.
void GroupByMesh(std::vector<const DrawItem*>& items) {
    std::unordered_map<const Mesh*, size_t> order;
    for (const DrawItem* item : items) {
        order.try_emplace(item->mesh, order.size());
    }
    std::ranges::stable_sort(items, {}, [&](const DrawItem* item) { return order[item->mesh]; });
}

}  // namespace

int WorldPainter::Draw(const DrawList& list, const WorldView& view, const gl::Framebuffer& target) {
    const glm::mat4 viewProjection = view.projection * view.view;
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    if (view.shadows) {
        if (!shadowMap) shadowMap.emplace(glm::normalize(kTowardsSun));
        shadowMap->Update(list, viewProjection, *view.shadows, buffers);
        // Comparing four texels for each pixel keeps a software rasteriser's threads busy after the last triangle.
        // The map's texels are smaller than the screen's pixels, so the nearest one alone hardly shows.
        shadowMap->Depth().SetSmoothing(view.shadows == ShadowQuality::kLive);
        shadowMap->Depth().Bind();
    }

    std::map<Mesh::Kind, std::vector<const DrawItem*>> layers;
    for (const DrawItem* item : list.Within(Frustum(viewProjection))) {
        layers[LayerOf(*item)].push_back(item);
    }
    GroupByMesh(layers[Mesh::Kind::kSolid]);
    GroupByMesh(layers[Mesh::Kind::kShade]);
    // The top layer of the ground first, so that what it hides is never coloured.
    std::ranges::stable_sort(layers[Mesh::Kind::kGround], {}, [](auto* item) { return -item->bounds.high.y; });
    std::ranges::stable_sort(layers[Mesh::Kind::kTranslucent], {},
                             [&](auto* item) { return (view.view * glm::vec4(item->bounds.Center(), 1)).z; });

    target.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    // The ground's few large triangles keep a software rasteriser's threads busy while the solids' many small ones
    // have their vertices shaded on this thread. Drawn after the solids, they would keep those threads busy after this
    // one had finished.
    int triangles = DrawInOrder(layers[Mesh::Kind::kGround], view);
    buffers.EndPortion();
    triangles += DrawInOrder(layers[Mesh::Kind::kSolid], view);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (view.shadows) triangles += DrawInOrder(layers[Mesh::Kind::kShade], view);
    triangles += DrawInOrder(layers[Mesh::Kind::kTranslucent], view);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    return triangles;
}

void WorldPainter::Forget(const DrawList& list) {
    for (const DrawItem& item : list.Items()) {
        buffers.Forget(*item.mesh);
    }
}

int WorldPainter::DrawInOrder(std::span<const DrawItem* const> items, const WorldView& view) {
    int triangles = 0;
    while (!items.empty()) {
        const std::string& material = items.front()->mesh->material;
        const auto end = std::ranges::find_if(items, [&](auto* item) { return item->mesh->material != material; });
        UseShader(view, material);
        triangles += buffers.Draw({items.begin(), end});
        items = {end, items.end()};
    }
    return triangles;
}

void WorldPainter::UseShader(const WorldView& view, const std::string& materialName) {
    const std::string defines =
        fmt::format("#define SHADOW_TAPS {}\n{}", ShadowTaps(view), materialName.empty() ? "" : "#define STRIPES\n");
    const gl::Shader& shader =
        shaders.try_emplace(defines, shaders::kWorldVertex, shaders::kWorldFragment, defines).first->second;
    const Material& material = materials.Get(materialName);
    const glm::mat3 cameraToWorld = glm::transpose(glm::mat3(view.view));
    const glm::vec3 towardsLight = glm::normalize(view.shadows ? kTowardsSun : cameraToWorld * kTowardsStudioLamp);

    shader.Use();
    shader.Set("viewProjection", view.projection * view.view);
    shader.Set("towardsSun", towardsLight);
    shader.Set("halfway", glm::normalize(towardsLight + cameraToWorld[2]));
    shader.Set("time", view.time);
    shader.Set("materialColor", material.color.ToVec4());
    shader.Set("stripeOffset", material.textureOffset.y);
    shader.Set("daylight", view.grade.daylight);
    const auto [gradeMatrix, gradeOffset] = view.grade.AsAffineMap();
    shader.Set("gradeMatrix", gradeMatrix);
    shader.Set("gradeOffset", gradeOffset);
    if (!view.shadows) return;
    shader.Set("shadowMap", 0);
    shader.Set("shadowTexel", 1.0f / ShadowMap::kSize);
    shader.Set("worldToShadow", shadowMap->WorldToTexture());
    shader.Set("shadowNormalOffset", kNormalOffsetInTexels * shadowMap->TexelInWorld());
}

}  // namespace merrodale
