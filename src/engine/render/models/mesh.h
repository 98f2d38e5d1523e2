#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/render/bounds.h"

namespace merrodale {

struct MeshVertex {
    glm::vec3 position;
    std::array<int8_t, 3> normal;
    int8_t unlit;
    std::array<uint8_t, 4> color;
    /// Where the point lies in a material's pattern of stripes, which repeats at every whole number.
    float stripe;
};

/// Triangles that one call draws.
struct Mesh {
    enum class Kind {
        kSolid,
        kGround,  // Casts no shadow, and is drawn before the solids (see WorldPainter::Draw).
        kShade,   // The soft patch under a thing; left out of pictures.
        kTranslucent,
    };

    int Triangles() const { return static_cast<int>(indices.size() / 3); }

    Kind kind = Kind::kSolid;
    /// The shared material whose stripes it wears; empty for most.
    std::string material;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;
};

}  // namespace merrodale
