/*
 * Grows and transforms axis-aligned boxes, and tests them against the six planes of a view. Boxes
 * are stored as two corners, but transforms and tests work from the centre and half the size.
 */
#include "engine/render/bounds.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>

namespace merrodale {

void Bounds::Include(glm::vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

void Bounds::Include(const Bounds& other) {
    // An empty box holds the extreme values the wrong way round, so including one changes nothing.
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    // An empty box's size overflows to infinity, which would spoil the arithmetic below.
    if (IsEmpty()) return {};
    const glm::vec3 center(matrix * glm::vec4(Center(), 1));
    glm::vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis) {
        // Each column is where one axis lands; absolute values add up the farthest reach. A cube
        // of side 2 turned 45 degrees reaches 0.707 + 0.707 = 1.414.
        reach += glm::abs(glm::vec3(matrix[axis])) * (Size()[axis] / 2);
    }
    return {center - reach, center + reach};
}

Frustum::Frustum(const glm::mat4& viewProjection) {
    for (int axis = 0; axis < 3; ++axis) {
        // A point shows when -w <= x <= w in clip space, and likewise for y and z. Each
        // inequality, written as a row sum or difference, is a plane with its inside positive.
        planes[axis * 2] = glm::row(viewProjection, 3) + glm::row(viewProjection, axis);
        planes[axis * 2 + 1] = glm::row(viewProjection, 3) - glm::row(viewProjection, axis);
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const glm::vec3 center = bounds.Center(), reach = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](const glm::vec4& plane) {
        const glm::vec3 normal(plane);
        // This tests the corner farthest along the normal; if even that is behind, the whole box
        // is. Only the sign matters, so planes need no normalising.
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), reach) + plane.w >= 0;
    });
}

}  // namespace merrodale
