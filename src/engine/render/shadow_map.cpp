#include "engine/render/shadow_map.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_buffers.h"
#include "engine/render/models/mesh.h"
#include "engine/render/world_shaders.h"

namespace merrodale {
namespace {

/// Shadows fall on what lies between the ground and this height.
constexpr float kTallestReceiver = 8;
/// How far towards the sun a caster may stand from what it shades.
constexpr float kCasterReach = 40;
/// The map covers more than is seen, so that a drag does not redraw it with every frame.
constexpr float kSlack = 1.2f;

/// The corners of the view, where they cross the ground and the top of the tallest receiver.
Bounds SeenGround(const glm::mat4& viewProjection, const glm::mat4& worldToSun) {
    const glm::mat4 inverse = glm::inverse(viewProjection);
    const auto unproject = [&](glm::vec2 corner, float depth) {
        const glm::vec4 point = inverse * glm::vec4(corner, depth, 1);
        return glm::vec3(point) / point.w;
    };
    Bounds seen;
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
        const glm::vec3 from = unproject(corner, -1), to = unproject(corner, 1);
        for (const float height : {0.0f, kTallestReceiver}) {
            const float share = from.y > to.y ? std::clamp((from.y - height) / (from.y - to.y), 0.0f, 1.0f) : 1;
            seen.Include(glm::vec3(worldToSun * glm::vec4(glm::mix(from, to, share), 1)));
        }
    }
    return seen;
}

}  // namespace

ShadowMap::ShadowMap(glm::vec3 towardsSun)
    : shader(shaders::kDepthVertex, shaders::kDepthFragment),
      worldToSun(glm::lookAt(towardsSun, glm::vec3(0), glm::vec3(0, 1, 0))) {}

void ShadowMap::Cover(const Bounds& needed) {
    const float side = std::ceil(std::max(needed.Size().x, needed.Size().y) * kSlack);
    const bool covers = glm::all(glm::lessThanEqual(region.low, needed.low)) &&
                        glm::all(glm::greaterThanEqual(region.high, needed.high));
    if (covers && region.Size().x < side * kSlack) return;

    // Whole texels, so that the edges of shadows stay put when the map moves.
    const float texel = side / kSize;
    const glm::vec3 center = glm::round(needed.Center() / texel) * texel;
    const glm::vec3 reach(side / 2, side / 2, needed.Size().z / 2 + kCasterReach);
    region = {center - reach, center + reach};
    drawn.assign(1, {});  // Matches no list of casters.
}

glm::mat4 ShadowMap::ViewProjection() const {
    return glm::ortho(region.low.x, region.high.x, region.low.y, region.high.y, -region.high.z, -region.low.z) *
           worldToSun;
}

glm::mat4 ShadowMap::WorldToTexture() const {
    return glm::scale(glm::translate(glm::mat4(1), glm::vec3(0.5f)), glm::vec3(0.5f)) * ViewProjection();
}

void ShadowMap::Update(const DrawList& list, const glm::mat4& cameraViewProjection, ShadowQuality quality,
                       MeshBuffers& buffers) {
    Cover(SeenGround(cameraViewProjection, worldToSun));
    std::vector<const DrawItem*> casters = list.Within(Frustum(ViewProjection()));
    // A live map need only hold what shades the view, which is a good deal less than all that it covers.
    const Frustum view(cameraViewProjection);
    const glm::vec3 towardsSun = glm::transpose(worldToSun)[2];
    const auto shadesView = [&](const Bounds& caster) {
        const glm::vec3 fall = towardsSun * (std::max(caster.high.y, 0.0f) / towardsSun.y);
        Bounds swept = caster;
        swept.Include(Bounds{caster.low - fall, caster.high - fall});
        return view.Touches(swept);
    };
    std::erase_if(casters, [&](const DrawItem* item) {
        if (item->mesh->kind != Mesh::Kind::kSolid || item->instance.tint.a < 1) return true;
        return quality == ShadowQuality::kCached ? !item->isStatic : !shadesView(item->bounds);
    });
    std::ranges::stable_sort(casters, {}, &DrawItem::mesh);

    decltype(drawn) wanted;
    for (const DrawItem* item : casters) {
        wanted.emplace_back(item->mesh, item->instance.matrix);
    }
    if (wanted == drawn) return;
    drawn = std::move(wanted);

    target.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    shader.Use();
    shader.Set("viewProjection", ViewProjection());
    buffers.Draw(casters);
}

}  // namespace merrodale
