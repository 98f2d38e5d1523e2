#pragma once

#include <glm/mat4x4.hpp>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/models/mesh.h"
#include "engine/render/models/primitives.h"

namespace merrodale {

/// How a shape is coloured and drawn.
struct Paint {
    glm::vec3 color{1};
    /// The colour fades to this at the shape's highest point, or at the tip of one that `fadesAlongZ`.
    std::optional<glm::vec3> top;
    bool fadesAlongZ = false;
    float alpha = 1;
    /// The share of its colour that shows whatever the light.
    float unlit = 0;
    bool castsShadow = true;
    bool isShade = false;
    std::string material;
    float stripesPerUnit = 3;
};

/// Merges the painted shapes of one part into as few meshes as can be drawn. A chunked builder keeps shapes that lie
/// far apart in separate meshes, so that most of a large model can be culled.
class MeshBuilder {
public:
    /// `partToModel` tells how high each point is above the ground, where colours are darker.
    MeshBuilder(const glm::mat4& partToModel, bool chunked) : partToModel(partToModel), chunked(chunked) {}

    void Add(const Surface& surface, const glm::mat4& shapeToPart, const Paint& paint);
    /// The height of the highest point so far, in the model.
    float Top() const;
    /// Darkens the sides of everything towards the ground over the lowest `groundedHeight`.
    std::vector<Mesh> Finish(float groundedHeight);

private:
    using Key = std::tuple<Mesh::Kind, std::string, int, int, int>;

    Mesh& MeshFor(const Paint& paint, const Bounds& bounds);
    void DarkenTowardsGround(Mesh& mesh, float groundedHeight) const;

    glm::mat4 partToModel;
    bool chunked;
    std::map<Key, Mesh> meshes;
};

}  // namespace merrodale
