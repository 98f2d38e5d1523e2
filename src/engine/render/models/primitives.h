#pragma once

// The solids that models are made of, each in its own space. Solids stand on the origin unless noted, flat shapes lie
// in y = 0 and face up, and front faces wind counter-clockwise.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace merrodale {

struct Surface {
    struct Point {
        glm::vec3 position;
        glm::vec3 normal;
        float opacity = 1;
    };

    uint32_t Add(glm::vec3 position, glm::vec3 normal, float opacity = 1);
    /// Adds a convex face, wound so that it looks the way of its points' normals. Slivers without area are dropped.
    void Face(std::initializer_list<uint32_t> corners);
    /// Gives every triangle its own points and its true normal.
    void Facet();

    std::vector<Point> points;
    std::vector<uint32_t> indices;
};

namespace primitives {

/// One chamfer whose points keep their faces' normals, which makes 44 triangles look round. `taper` scales the top.
Surface Box(glm::vec3 size, float bevel, glm::vec2 taper);
/// Turns (radius, height) points, listed from the bottom upwards, about y. An arc is centred on +z. Gentle corners of
/// the profile are shaded smoothly and sharp ones as creases.
Surface Lathe(const std::vector<glm::vec2>& profile, int sides, float arcDegrees);
/// A lumpy ball of radius 1 round the origin, with 20 facets or 80. `lumps` gives each corner's radius in turn.
Surface Blob(bool fine, const std::vector<float>& lumps);
Surface Tube(const std::vector<glm::vec3>& path, float radius, int sides);
/// Any simple outline of (x, z) points, raised into a prism when `height` is above 0.
Surface Polygon(std::vector<glm::vec2> outline, float height);
/// A flat band along (x, z) points; it closes when the last point is the first.
Surface Line(const std::vector<glm::vec2>& path, float width);
/// A two-sided blade from the origin along +z, folded along its rib, its tip hanging by `droop`.
Surface Leaf(float length, float width, float droop);
/// A disc of radius 1 that fades out towards its rim.
Surface SoftDisc();

std::vector<glm::vec2> RoundedRectangle(glm::vec2 size, float radius);

}  // namespace primitives
}  // namespace merrodale
