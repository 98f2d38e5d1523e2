/*
 * Builds the surface for an entry's shape, using a table that leads from the field's name to a
 * builder. The builders read their sizes through the EntryReader and pass them to the primitives,
 * many by way of two helpers: Turned spins a profile round the y axis, and Upright stands a flat
 * prism on its edge. BuildShape makes the surface flat-shaded at the end if the entry asks for it.
 */
#include "engine/render/models/model_shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/models/entry_reader.h"

namespace merrodale {
namespace {

constexpr int kRoundSides = 10;
constexpr int kTubeSides = 6;

int Sides(EntryReader& reader, int fallback) {
    // Fewer than 3 sides would enclose nothing, and the upper limit keeps a mistyped number from
    // making a huge mesh.
    return std::clamp(reader.Find("sides").value_or(static_cast<float>(fallback)).Integer(), 3, 96);
}

ModelValue Main(EntryReader& reader) {
    // The field that names the shape also holds its size or points, so "cylinder" is read as its
    // radius and height.
    return reader.Value(reader.entry.shape);
}

std::vector<glm::vec2> Outline(EntryReader& reader) {
    const ModelValue list = Main(reader);
    std::vector<glm::vec2> points;
    for (const ModelValue& point : list.Items()) {
        points.push_back(point.Vec2());
    }
    return points;
}

Surface Turned(EntryReader& reader, const std::vector<glm::vec2>& profile) {
    // Profile points are (radius, height). An "arc" below 360 leaves the shape open.
    return primitives::Lathe(profile, Sides(reader, kRoundSides), reader.Number("arc", 360));
}

/// Points round a circle in a lathe's profile; 0 degrees is straight outwards.
std::vector<glm::vec2> Arc(glm::vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<glm::vec2> points;
    // Both ends are included, so there is one more point than there are steps, and `steps` must
    // not be 0.
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(std::lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps));
        points.push_back(center + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

Surface Stretched(Surface surface, glm::vec3 scale) {
    if (scale.x <= 0 || scale.y <= 0 || scale.z <= 0) throw ModelError("a radius must be above 0");
    for (Surface::Point& point : surface.points) {
        point.position *= scale;
        // Normals are divided by the scale where positions are multiplied, which keeps them at
        // right angles to the stretched surface. That is also why a scale of 0 is refused above.
        point.normal = glm::normalize(point.normal / scale);
    }
    return surface;
}

Surface Ball(EntryReader& reader, float fromDegrees) {
    // Rings from bottom to top follow the number of sides: 10 sides give a sphere 6 steps (5.45
    // rounded up) and a dome 3. At least 2 are used, since a single step would turn a dome into a
    // cone.
    const int steps = static_cast<int>(std::ceil(Sides(reader, kRoundSides) * (90 - fromDegrees) / 330));
    Surface ball = Turned(reader, Arc({0, 0}, 1, fromDegrees, 90, std::max(steps, 2)));
    for (Surface::Point& point : ball.points) {
        // On a unit ball about the origin a point is its own normal. This holds only before
        // stretching, so the order matters.
        point.normal = point.position;
    }
    return Stretched(std::move(ball), Main(reader).Vec3());
}

Surface Box(EntryReader& reader) {
    const glm::vec2 taper = reader.Find("taper").value_or(1.0f).Vec2();
    const glm::vec3 size = Main(reader).Vec3();
    // A quarter of the thinnest side, up to 0.08: a box of 1 by 1 by 0.2 gets 0.05.
    const float usualBevel = std::min(0.08f, std::min({size.x, size.y, size.z}) / 4);
    return primitives::Box(size, reader.Number("bevel", usualBevel), taper);
}

Surface Cylinder(EntryReader& reader) {
    const glm::vec2 size = Main(reader).Vec2();
    const float top = size.x * reader.Number("taper", 1);
    // The bevel cuts into both the top's radius and the height, so it can't exceed either; with a
    // taper of 0 it vanishes.
    const float bevel = std::min({reader.Number("bevel", 0), top, size.y});
    if (bevel <= 0) return Turned(reader, {{0, 0}, {size.x, 0}, {top, size.y}, {0, size.y}});
    // The profile goes from the axis out along the bottom, up the side and back to the axis. For
    // [0.5, 1] with a bevel of 0.1 the side ends at (0.5, 0.9) and the top starts at (0.4, 1).
    return Turned(reader, {{0, 0}, {size.x, 0}, {top, size.y - bevel}, {top - bevel, size.y}, {0, size.y}});
}

Surface Cone(EntryReader& reader) {
    const glm::vec2 size = Main(reader).Vec2();
    return Turned(reader, {{0, 0}, {size.x, 0}, {0, size.y}});
}

Surface Torus(EntryReader& reader) {
    const glm::vec2 radii = Main(reader).Vec2();
    // The circle runs the full way from -180 to 180 degrees, so its first and last points meet and
    // close the tube, which has five sides.
    Surface torus = Turned(reader, Arc({radii.x, 0}, radii.y, -180, 180, 5));
    for (Surface::Point& point : torus.points) {
        // The nearest point on the ring through the middle of the tube; the normal points away
        // from it.
        const glm::vec3 core = glm::normalize(point.position * glm::vec3(1, 0, 1)) * radii.x;
        point.normal = glm::normalize(point.position - core);
    }
    return torus;
}

Surface Blob(EntryReader& reader) {
    std::vector<float> lumps(42);
    // All the rolls are made up front and their number is fixed, so "fine" doesn't shift later
    // rolls in this scope.
    std::ranges::generate(lumps, [&] { return std::lerp(0.9f, 1.1f, reader.scope.Roll()); });
    Surface blob = primitives::Blob(reader.Flag("fine", false), lumps);
    return Stretched(std::move(blob), Main(reader).Vec3());
}

Surface Tube(EntryReader& reader) {
    const float radius = reader.Number("radius", 0.05f);
    const int sides = Sides(reader, kTubeSides);
    const ModelValue list = Main(reader);
    std::vector<glm::vec3> path;
    for (const ModelValue& point : list.Items()) {
        path.push_back(point.Vec3());
    }
    return primitives::Tube(path, radius, sides);
}

Surface Polygon(EntryReader& reader) {
    const float height = reader.Number("height", 0);
    return primitives::Polygon(Outline(reader), height);
}

/// Stands a prism of (x, -y) points up to face +z, centred on z = 0.
Surface Upright(const std::vector<glm::vec2>& outline, float depth) {
    Surface surface = primitives::Polygon(outline, depth);
    for (Surface::Point& point : surface.points) {
        // A quarter turn about x: height becomes depth and -z becomes y. Being a rotation and not
        // a mirroring, it keeps the triangles' winding. With a depth of 0.2, z runs from -0.1 to
        // 0.1.
        point.position = {point.position.x, -point.position.z, point.position.y - depth / 2};
        point.normal = {point.normal.x, -point.normal.z, point.normal.y};
    }
    return surface;
}

Surface Profile(EntryReader& reader) {
    const float depth = reader.Number("depth", 0);
    std::vector<glm::vec2> outline = Outline(reader);
    for (glm::vec2& point : outline) {
        // Points are written with y upwards; Upright expects them negated and turns them back.
        point.y = -point.y;
    }
    return Upright(outline, depth);
}

std::vector<glm::vec2> Rectangle(EntryReader& reader) {
    const float radius = reader.Number("round", 0);
    return primitives::RoundedRectangle(Main(reader).Vec2(), radius);
}

Surface Rect(EntryReader& reader) {
    const float height = reader.Number("height", 0);
    return primitives::Polygon(Rectangle(reader), height);
}

Surface Panel(EntryReader& reader) {
    const float depth = reader.Number("depth", 0);
    return Upright(Rectangle(reader), depth);
}

Surface Frame(EntryReader& reader) {
    std::vector<glm::vec2> outline = Rectangle(reader);
    // Repeating the first point closes the line into a loop.
    outline.push_back(outline.front());
    return primitives::Line(outline, reader.Number("width", 0.1f));
}

Surface Line(EntryReader& reader) {
    const float width = reader.Number("width", 0.1f);
    return primitives::Line(Outline(reader), width);
}

Surface Leaf(EntryReader& reader) {
    const glm::vec3 size = Main(reader).Vec3();
    return primitives::Leaf(size.x, size.y, size.z);
}

Surface Shade(EntryReader& reader) {
    const glm::vec2 radii = Main(reader).Vec2();
    // The disc has no height to stretch, but Stretched refuses 0, hence the 1.
    return Stretched(primitives::SoftDisc(), {radii.x, 1, radii.y});
}

struct Shape {
    std::string_view field;
    Surface (*build)(EntryReader&);
};

// This table also decides what IsShape accepts, and so which fields a model's description may use
// as shapes.
constexpr Shape kShapes[] = {
    {"box", Box},
    {"cylinder", Cylinder},
    {"cone", Cone},
    {"sphere", [](EntryReader& reader) { return Ball(reader, -90); }},
    {"dome", [](EntryReader& reader) { return Ball(reader, 0); }},
    {"torus", Torus},
    {"lathe", [](EntryReader& reader) { return Turned(reader, Outline(reader)); }},
    {"disc",
     [](EntryReader& reader) {
         // Goes from the rim to the axis, the direction in which a cylinder's profile crosses its
         // top; the reverse is how it crosses the bottom.
         return Turned(reader, {{Main(reader).Number(), 0}, {0, 0}});
     }},
    {"blob", Blob},
    {"tube", Tube},
    {"polygon", Polygon},
    {"profile", Profile},
    {"rect", Rect},
    {"panel", Panel},
    {"frame", Frame},
    {"line", Line},
    {"leaf", Leaf},
    {"shade", Shade},
};

}  // namespace

bool IsShape(std::string_view field) {
    return std::ranges::count(kShapes, field, &Shape::field) > 0;
}

Surface BuildShape(EntryReader& reader) {
    // The search isn't checked for a miss, so the entry must have a shape. ParseEntry records only
    // names that IsShape knows, but leaves the name empty for groups, which must not come here.
    Surface surface = std::ranges::find(kShapes, reader.entry.shape, &Shape::field)->build(reader);
    // Comes last because builders such as Ball and Torus set smooth normals of their own.
    if (!reader.Flag("smooth", true)) surface.Facet();
    return surface;
}

}  // namespace merrodale
