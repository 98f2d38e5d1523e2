#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace merrodale {

/// An axis-aligned box, empty until something is included.
struct Bounds {
    void Include(glm::vec3 point);
    void Include(const Bounds& other);
    /// The box round this one after an affine transform.
    Bounds Transformed(const glm::mat4& matrix) const;

    bool IsEmpty() const { return low.x > high.x; }
    glm::vec3 Center() const { return (low + high) * 0.5f; }
    glm::vec3 Size() const { return high - low; }

    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};
};

/// The volume that a projection sees.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    /// May say yes to a box just outside a corner, and never says no to one that shows.
    bool Touches(const Bounds& bounds) const;

private:
    glm::vec4 planes[6];
};

}  // namespace merrodale
