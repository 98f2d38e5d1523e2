/*
 * Bakes painted surfaces into meshes, one for each combination of kind, material, chunk and ground
 * layer. Add places a surface in the part's space and appends it to the mesh that MeshFor picks;
 * partToModel serves only to judge heights and directions in the model. Finish darkens the colours
 * near the ground and moves the meshes out, so Add and Top belong before it.
 */
#include "engine/render/models/mesh_builder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <span>

namespace merrodale {
namespace {

constexpr float kChunkSize = 6;
constexpr float kThinnestCaster = 0.03f;
constexpr float kGroundDarkening = 0.2f;
constexpr float kGroundLayer = 0.01f;

uint8_t Byte(float share) {
    return static_cast<uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255));
}

// Does not clamp, so the input has to lie within -1 to 1.
int8_t SignedByte(float share) {
    return static_cast<int8_t>(std::lround(share * 127));
}

Mesh::Kind KindOf(const Paint& paint, const Bounds& bounds) {
    if (paint.isShade) return Mesh::Kind::kShade;
    if (paint.alpha < 1) return Mesh::Kind::kTranslucent;
    // Both tests are needed: a thin plate high up is no floor, and neither is a thick block sunk
    // to ground level.
    const bool isFloor = bounds.high.y < kThinnestCaster && bounds.Size().y < kThinnestCaster;
    return paint.castsShadow && !isFloor ? Mesh::Kind::kSolid : Mesh::Kind::kGround;
}

}  // namespace

Mesh& MeshBuilder::MeshFor(const Paint& paint, const Bounds& bounds) {
    glm::ivec3 chunk(0);
    if (chunked) {
        // Long shapes share one mesh, or each would stretch the bounds of the chunk that holds its centre.
        const bool isLong = std::max(bounds.Size().x, bounds.Size().z) > 2 * kChunkSize;
        // Rounding down keeps the cells even across zero: a centre at x = -1 gives chunk -1, and
        // one at 7 gives 1.
        chunk = isLong ? glm::ivec3(INT_MAX) : glm::ivec3(glm::floor(bounds.Center() / kChunkSize));
    }
    const Bounds inModel = bounds.Transformed(partToModel);
    const Mesh::Kind kind = KindOf(paint, inModel);
    // The ground is drawn from its highest layer down (see WorldPainter::Draw), so each of its meshes keeps to one.
    const int layer = kind == Mesh::Kind::kGround ? static_cast<int>(std::lround(inModel.high.y / kGroundLayer)) : 0;
    // The chunk's y is left out, so shapes above each other can share a mesh.
    Mesh& mesh = meshes[{kind, paint.material, chunk.x, chunk.z, layer}];
    mesh.kind = kind;
    mesh.material = paint.material;
    mesh.bounds.Include(bounds);
    return mesh;
}

void MeshBuilder::Add(const Surface& surface, const glm::mat4& shapeToPart, const Paint& paint) {
    const float handedness = glm::determinant(glm::mat3(shapeToPart));
    // A shape flattened to nothing has no inverse matrix to turn its normals with.
    if (surface.indices.empty() || handedness == 0) return;
    Bounds own;
    Bounds placed;
    for (const Surface::Point& point : surface.points) {
        own.Include(point.position);
        placed.Include(glm::vec3(shapeToPart * glm::vec4(point.position, 1)));
    }

    Mesh& mesh = MeshFor(paint, placed);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(shapeToPart));
    const int fadeAxis = paint.fadesAlongZ ? 2 : 1;
    for (const Surface::Point& point : surface.points) {
        // Measured in the shape's own space, from 0 at the low end to 1 at the high one. The
        // smallest divisor gives flat shapes 0 instead of 0 / 0.
        const float fade = (point.position - own.low)[fadeAxis] / std::max(own.Size()[fadeAxis], 1e-6f);
        const glm::vec3 color = glm::mix(paint.color, paint.top.value_or(paint.color), fade);
        const glm::vec3 normal = glm::normalize(normalMatrix * point.normal);
        mesh.vertices.push_back({
            .position = glm::vec3(shapeToPart * glm::vec4(point.position, 1)),
            .normal = {SignedByte(normal.x), SignedByte(normal.y), SignedByte(normal.z)},
            .unlit = SignedByte(std::clamp(paint.unlit, 0.0f, 1.0f)),
            .color = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(paint.alpha * point.opacity)},
            .stripe = point.position.z * paint.stripesPerUnit,
        });
    }
    const size_t second = handedness > 0 ? 1 : 2;  // A mirror image winds the other way.
    // For a mirrored shape the first triangle takes corners 0, 2, 1 instead of 0, 1, 2.
    for (size_t i = 0; i < surface.indices.size(); i += 3) {
        for (const size_t corner : {i, i + second, i + 3 - second}) {
            mesh.indices.push_back(first + surface.indices[corner]);
        }
    }
}

float MeshBuilder::Top() const {
    float top = 0;
    for (const auto& [key, mesh] : meshes) {
        top = std::max(top, mesh.bounds.Transformed(partToModel).high.y);
    }
    return top;
}

// `groundedHeight` is a divisor here and must be above zero.
void MeshBuilder::DarkenTowardsGround(Mesh& mesh, float groundedHeight) const {
    // This is the matrix's second row, whose dot product with a point gives just its height in the
    // model.
    const glm::vec4 upwards = glm::transpose(partToModel)[1];
    const auto heightOf = [&](const MeshVertex& vertex) { return glm::dot(upwards, glm::vec4(vertex.position, 1)); };
    // A wall has no points between its foot and its top, so the taller it is the less its foot may be darkened.
    std::vector<float> reach(mesh.vertices.size(), groundedHeight);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::span corners(&mesh.indices[i], 3);
        float top = 0;
        for (const uint32_t corner : corners) {
            top = std::max(top, heightOf(mesh.vertices[corner]));
        }
        // Each corner ends up with the top of the highest triangle that touches it.
        for (const uint32_t corner : corners) {
            reach[corner] = std::max(reach[corner], top);
        }
    }
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        MeshVertex& vertex = mesh.vertices[i];
        if (vertex.unlit) continue;
        const glm::vec3 normal = glm::vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]) / 127.0f;
        const float sideways = 1 - std::max(glm::dot(glm::vec3(upwards), normal), 0.0f);
        const float depth = 1 - std::clamp(heightOf(vertex) / groundedHeight, 0.0f, 1.0f);
        // At the foot of a wall, with a groundedHeight of 1, a wall 1 high gets 1 - 0.2 = 0.8 and
        // one 4 high gets 1 - 0.2 / 4 = 0.95.
        const float brightness = 1 - kGroundDarkening * depth * sideways * groundedHeight / reach[i];
        for (int channel = 0; channel < 3; ++channel) {
            vertex.color[channel] = Byte(vertex.color[channel] / 255.0f * brightness);
        }
    }
}

std::vector<Mesh> MeshBuilder::Finish(float groundedHeight) {
    std::vector<Mesh> finished;
    // The map is sorted, so the order of the meshes follows from their keys, not from when shapes
    // were added.
    for (auto& [key, mesh] : meshes) {
        DarkenTowardsGround(mesh, groundedHeight);
        mesh.vertices.shrink_to_fit();
        mesh.indices.shrink_to_fit();
        finished.push_back(std::move(mesh));
    }
    return finished;
}

}  // namespace merrodale
