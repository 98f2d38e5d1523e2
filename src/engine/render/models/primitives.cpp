/*
 * Builds the points and triangles of each basic solid into a Surface. A builder adds points with
 * the normals it wants, and Face then settles the winding from those normals, so builders need not
 * order corners by hand. Lathe, Tube, Line and the walls of Polygon grow ring by ring through
 * JoinRings, which looks only at the points added last, so the order of adding matters. Flat
 * outlines go through Triangulate instead, which needs them counter-clockwise.
 */
#include "engine/render/models/primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <map>
#include <numeric>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/models/model_value.h"

namespace merrodale {
namespace {

// One cut-off serves for lengths, pole radii and cross products, so changing it also changes which
// triangles Face drops.
constexpr float kTiny = 1e-7f;
/// Faces that meet at less than about 50 degrees share a normal.
constexpr float kSmoothCosine = 0.64f;

template <class Vector>
Vector Unit(Vector vector) {
    // A vector of almost no length comes back as it is, so repeated points give a zero direction
    // and not NaN.
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : vector;
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// For a profile listed upwards, or a counter-clockwise outline, the right-hand side is the
// outside. From (0, 0) to (0, 1) this gives (1, 0).
glm::vec2 RightOf(glm::vec2 from, glm::vec2 to) {
    return Unit(glm::vec2(to.y - from.y, from.x - to.x));
}

// Two faces that share a gentle corner both arrive at the same sum here, so their shading meets
// without a seam. At a sharp corner each keeps its own normal.
glm::vec2 Smoothed(glm::vec2 own, glm::vec2 neighbour) {
    return glm::dot(own, neighbour) > kSmoothCosine ? Unit(own + neighbour) : own;
}

// Turns start at +z once laid on the ground and go towards +x: 0 gives (0, 1) and 0.25 gives (1,
// 0).
glm::vec2 OnCircle(float turns) {
    return {std::sin(turns * glm::two_pi<float>()), std::cos(turns * glm::two_pi<float>())};
}

float Share(size_t part, size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

glm::vec3 OnGround(glm::vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

void RequirePoints(size_t count, size_t least) {
    if (count < least) throw ModelError("needs at least " + std::to_string(least) + " points");
}

/// Clips ears off a counter-clockwise outline.
std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<glm::vec2>& outline) {
    // Holds the indices of the corners not yet clipped. Each round removes one, so n points give n
    // - 2 triangles: a square yields (3, 0, 1) and then (3, 1, 2).
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<uint32_t, 3>& corner) {
        const glm::vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        // A corner on a straight run passes as an ear, and Face later drops its empty triangle.
        // Points at the same place as a corner don't block it, but one on the cut from c to a
        // does, since the cut would run through it.
        return Cross(b - a, c - b) >= -kTiny && std::ranges::none_of(left, [&](uint32_t other) {
                   const glm::vec2 p = outline[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };

    std::vector<std::array<uint32_t, 3>> triangles;
    while (left.size() >= 3) {
        size_t i = 0;
        while (i < left.size() && !isEar(cornerAt(i)))
            ++i;
        if (i == left.size()) throw ModelError("the outline crosses itself");
        triangles.push_back(cornerAt(i));
        left.erase(left.begin() + static_cast<ptrdiff_t>(i));
    }
    return triangles;
}

void Fill(Surface& surface, const std::vector<glm::vec2>& outline, float height, glm::vec3 normal) {
    // The triangles count from the outline's first point, while the surface may already hold
    // others.
    const auto first = static_cast<uint32_t>(surface.points.size());
    for (const glm::vec2 point : outline) {
        surface.Add(OnGround(point, height), normal);
    }
    for (const auto [a, b, c] : Triangulate(outline)) {
        surface.Face({first + a, first + b, first + c});
    }
}

/// Joins the last two rings of `count` points each.
void JoinRings(Surface& surface, uint32_t count) {
    // The rings must be the last points added, lower one first. Nothing joins a ring's end to its
    // start, so a closed ring repeats its first point: 8 sides take 9 points.
    const auto upper = static_cast<uint32_t>(surface.points.size()) - count;
    const uint32_t lower = upper - count;
    for (uint32_t i = 0; i + 1 < count; ++i) {
        surface.Face({lower + i, lower + i + 1, upper + i + 1, upper + i});
    }
}

/// A box has three points at each corner, one for each face that meets there. A corner's bits give its side on x, y, z.
uint32_t BoxPoint(int corner, int axis) {
    // Box must add its points in this same order, by corner and then by axis. Corner 5 lies at +x,
    // -y, +z, and its point for the y face is 5 * 3 + 1 = 16.
    return corner * 3 + axis;
}

void AddBoxFaces(Surface& surface) {
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const int along = 1 << axis, u = 1 << second, v = 1 << third;
        for (const int side : {0, along}) {
            surface.Face({BoxPoint(side, axis), BoxPoint(side | u, axis), BoxPoint(side | u | v, axis),
                          BoxPoint(side | v, axis)});
        }
        // The four edges that run along this axis, each a strip between the two faces that meet
        // there. Without a bevel the strips and the corner triangles have no area, and Face leaves
        // 12 triangles of the 44.
        for (const int edge : {0, u, v, u | v}) {
            surface.Face({BoxPoint(edge, second), BoxPoint(edge | along, second), BoxPoint(edge | along, third),
                          BoxPoint(edge, third)});
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        surface.Face({BoxPoint(corner, 0), BoxPoint(corner, 1), BoxPoint(corner, 2)});
    }
}

Surface Icosahedron() {
    Surface surface;
    const auto add = [&](glm::vec3 direction) { return surface.Add(Unit(direction), Unit(direction)); };
    for (size_t i = 0; i < 10; ++i) {
        // Even points form the upper ring and odd ones the lower, half a step apart. Neighbours in
        // this order therefore make the band of ten triangles, and points two apart share a ring
        // and close it to their pole.
        add(OnGround(OnCircle(Share(i, 10)), i % 2 == 0 ? 0.5f : -0.5f));
    }
    const uint32_t poles[] = {add(kUp), add(-kUp)};
    for (uint32_t i = 0; i < 10; ++i) {
        surface.Face({i, (i + 1) % 10, (i + 2) % 10});
        surface.Face({i, (i + 2) % 10, poles[i % 2]});
    }
    return surface;
}

void SubdivideBall(Surface& ball) {
    // Keyed by the edge's ends in ascending order, so both triangles at an edge find the same
    // middle point. 12 points and 30 edges give 42 points.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
    const auto middle = [&](uint32_t a, uint32_t b) {
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b));
        const glm::vec3 direction = Unit(ball.points[a].position + ball.points[b].position);
        if (isNew) entry->second = ball.Add(direction, direction);
        return entry->second;
    };
    const std::vector<uint32_t> coarse = std::exchange(ball.indices, {});
    for (size_t i = 0; i < coarse.size(); i += 3) {
        const uint32_t a = coarse[i], b = coarse[i + 1], c = coarse[i + 2];
        const uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        ball.indices.insert(ball.indices.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
}

}  // namespace

uint32_t Surface::Add(glm::vec3 position, glm::vec3 normal, float opacity) {
    points.push_back({position, normal, opacity});
    return static_cast<uint32_t>(points.size() - 1);
}

void Surface::Face(std::initializer_list<uint32_t> corners) {
    const uint32_t* corner = corners.begin();
    // Fans out from the first corner, so a quad becomes (0, 1, 2) and (0, 2, 3). This holds only
    // for convex faces.
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const Point &a = points[corner[0]], &b = points[corner[i]], &c = points[corner[i + 1]];
        const glm::vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(facing) < kTiny) continue;
        // When the corners run against the normals, the last two are swapped, which turns the
        // triangle over.
        const bool agrees = glm::dot(facing, a.normal + b.normal + c.normal) >= 0;
        indices.insert(indices.end(), {corner[0], corner[agrees ? i : i + 1], corner[agrees ? i + 1 : i]});
    }
}

void Surface::Facet() {
    // The old points are set aside because Add refills the list while they are still being read.
    // Indices are rewritten in place, three at a time, after the triangle's normal has been taken
    // from them.
    const std::vector<Point> shared = std::exchange(points, {});
    for (size_t i = 0; i < indices.size(); i += 3) {
        const glm::vec3 origin = shared[indices[i]].position;
        const glm::vec3 normal =
            Unit(glm::cross(shared[indices[i + 1]].position - origin, shared[indices[i + 2]].position - origin));
        for (size_t j = i; j < i + 3; ++j) {
            indices[j] = Add(shared[indices[j]].position, normal, shared[indices[j]].opacity);
        }
    }
}

namespace primitives {

Surface Box(glm::vec3 size, float bevel, glm::vec2 taper) {
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) throw ModelError("a box's sizes must be above 0");
    const glm::vec3 half = size * 0.5f;
    // A bevel beyond the smallest half size would push opposite faces past each other.
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    // How far a side leans inwards per unit of height, which is also the upward part of its
    // normal. With half.x 1, height 2 and taper 0.5 it is 0.25, for a normal along (1, 0.25).
    const glm::vec2 lean = glm::vec2(half.x, half.z) * (1.0f - taper) / size.y;

    Surface surface;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            glm::vec3 normal(0);
            normal[axis] = sign[axis];
            // The point is drawn in by the bevel on every axis but its own face's, then raised so
            // that the box stands on y = 0. For size 2 and bevel 0.1, the x face of the corner at
            // +x, +y, +z gets (1, 1.9, 0.9).
            const glm::vec3 position = sign * (half - bevel) + normal * bevel + kUp * half.y;
            const glm::vec2 spread = glm::mix(glm::vec2(1), taper, position.y / size.y);
            if (axis != 1) normal.y = lean[axis / 2];
            surface.Add(position * OnGround(spread, 1), Unit(normal));
        }
    }
    AddBoxFaces(surface);
    return surface;
}

Surface Lathe(const std::vector<glm::vec2>& profile, int sides, float arcDegrees) {
    RequirePoints(profile.size(), 2);
    // The index of the last segment, which would wrap round for a profile of fewer than two
    // points.
    const size_t last = profile.size() - 2;
    const auto normalOf = [&](size_t segment) { return RightOf(profile[segment], profile[segment + 1]); };
    Surface surface;
    const auto addRing = [&](glm::vec2 point, glm::vec2 normal) {
        // On a gentle tip the mirrored normals average to straight up or down: (0.28, 0.96)
        // becomes (0, 1). A steep cone keeps its slanted normals.
        if (point.x < kTiny) normal = Smoothed(normal, {-normal.x, normal.y});  // A pole meets its own far side.
        for (int side = 0; side <= sides; ++side) {
            const glm::vec2 out = OnCircle((Share(side, sides) - 0.5f) * arcDegrees / 360);
            surface.Add(OnGround(out * point.x, point.y), OnGround(out * normal.x, normal.y));
        }
    };
    for (size_t segment = 0; segment <= last; ++segment) {
        const glm::vec2 normal = normalOf(segment);
        // A smooth joint reuses the ring that the segment below ended with, already smoothed; a
        // crease needs a second ring at the same place. This test must stay the exact opposite of
        // the one in Smoothed.
        const bool creased = segment == 0 || glm::dot(normal, normalOf(segment - 1)) <= kSmoothCosine;
        if (creased) addRing(profile[segment], normal);
        addRing(profile[segment + 1], segment == last ? normal : Smoothed(normal, normalOf(segment + 1)));
        JoinRings(surface, sides + 1);
    }
    return surface;
}

Surface Blob(bool fine, const std::vector<float>& lumps) {
    Surface surface = Icosahedron();
    if (fine) SubdivideBall(surface);
    for (size_t i = 0; i < surface.points.size(); ++i) {
        // The lumps are applied while triangles still share their points, so no gaps open. Facet
        // comes last, to take its normals from the moved points. Lumps repeat when there are fewer
        // than the 12 or 42 points.
        surface.points[i].position *= lumps[i % lumps.size()];
    }
    surface.Facet();
    return surface;
}

Surface Tube(const std::vector<glm::vec3>& path, float radius, int sides) {
    RequirePoints(path.size(), 2);
    Surface surface;
    const glm::vec3 start = Unit(path[1] - path[0]);
    // Crossing a near-vertical start with up would give almost nothing, so x takes its place
    // there.
    glm::vec3 across = glm::cross(start, std::abs(start.y) < 0.9f ? kUp : glm::vec3(1, 0, 0));
    for (size_t i = 0; i < path.size(); ++i) {
        const glm::vec3 before = i > 0 ? Unit(path[i] - path[i - 1]) : glm::vec3(0);
        const glm::vec3 after = i + 1 < path.size() ? Unit(path[i + 1] - path[i]) : glm::vec3(0);
        const glm::vec3 along = Unit(before + after);
        across = Unit(across - along * glm::dot(across, along));  // Carried from ring to ring, so nothing twists.
        const auto outwards = [&](int side) {
            const glm::vec2 turn = OnCircle(Share(side, sides));
            return across * turn.x + glm::cross(along, across) * turn.y;
        };
        const auto addCap = [&](glm::vec3 normal) {
            const uint32_t first = surface.Add(path[i] + outwards(0) * radius, normal);
            for (int side = 1; side < sides; ++side) {
                const uint32_t next = surface.Add(path[i] + outwards(side) * radius, normal);
                // On the first pass next - 1 is the first point itself, and Face drops that
                // sliver.
                surface.Face({first, next - 1, next});
            }
        };

        // The caps have points of their own, for flat normals and a sharp rim. This one goes in
        // before the first ring and the other after the last join, so that no cap comes between
        // two rings.
        if (i == 0) addCap(-along);
        for (int side = 0; side <= sides; ++side) {
            surface.Add(path[i] + outwards(side) * radius, outwards(side));
        }
        if (i > 0) JoinRings(surface, sides + 1);
        if (i + 1 == path.size()) addCap(along);
    }
    return surface;
}

Surface Polygon(std::vector<glm::vec2> outline, float height) {
    RequirePoints(outline.size(), 3);
    const auto at = [&](size_t i) { return outline[i % outline.size()]; };
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        area += Cross(at(i), at(i + 1));
    }
    // The sum is twice the signed area, negative for a clockwise outline. Both Triangulate and the
    // outward side of RightOf rely on the turned order.
    if (area < 0) std::ranges::reverse(outline);

    Surface surface;
    Fill(surface, outline, height, kUp);
    if (height <= 0) return surface;
    Fill(surface, outline, 0, -kUp);
    // Starting at 1 keeps i - 1 from going below zero, and `at` wraps the upper end. Each wall has
    // four points of its own, a lower pair and an upper pair, joined as two rings of two.
    for (size_t i = 1; i <= outline.size(); ++i) {
        const glm::vec2 normal = RightOf(at(i), at(i + 1));
        for (const float y : {0.0f, height}) {
            surface.Add(OnGround(at(i), y), OnGround(Smoothed(normal, RightOf(at(i - 1), at(i)))));
            surface.Add(OnGround(at(i + 1), y), OnGround(Smoothed(normal, RightOf(at(i + 1), at(i + 2)))));
        }
        JoinRings(surface, 2);
    }
    return surface;
}

Surface Line(const std::vector<glm::vec2>& path, float width) {
    RequirePoints(path.size(), 2);
    constexpr float kSharpestMitre = 0.5f;
    const size_t last = path.size() - 1;
    const bool closed = path.front() == path.back();
    Surface surface;
    for (size_t i = 0; i <= last; ++i) {
        // The segments on either side of the point. At an open end both are the same segment,
        // which cuts the band square; on a closed path the first and last points each see the
        // joint between the last segment and the first.
        const size_t before = i > 0 ? i - 1 : (closed ? last - 1 : 0);
        const size_t after = i < last ? i : (closed ? 0 : last - 1);
        const glm::vec2 side = RightOf(path[before], path[before + 1]);
        const glm::vec2 mitre = Unit(side + RightOf(path[after], path[after + 1]));
        // Lengthens the offset at a bend to keep the band's width. A right angle with width 2
        // gives 1 / 0.707, about 1.41. The floor of 0.5 holds it to the full width once the path
        // turns by more than 120 degrees.
        const glm::vec2 offset = mitre * (width / 2 / std::max(glm::dot(mitre, side), kSharpestMitre));
        surface.Add(OnGround(path[i] - offset), kUp);
        surface.Add(OnGround(path[i] + offset), kUp);
        if (i > 0) JoinRings(surface, 2);
    }
    return surface;
}

Surface Leaf(float length, float width, float droop) {
    const glm::vec3 tip(0, -droop, length);
    Surface surface;
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 edge(side * width / 2, width * 0.2f, length * 0.45f);
        // The cross product points down on the left half, so the side's sign turns both halves
        // upwards.
        const glm::vec3 normal = Unit(glm::cross(tip, edge)) * side;
        for (const glm::vec3 facing : {normal, -normal}) {
            surface.Face({surface.Add(glm::vec3(0), facing), surface.Add(edge, facing), surface.Add(tip, facing)});
        }
    }
    return surface;
}

Surface SoftDisc() {
    constexpr float kCore = 0.6f;
    // Listed from the rim inwards, so that the normals point up. The ring at the core makes the
    // fade end there: opacity is 0 at radius 1, and 1 from 0.6 inwards.
    Surface surface = Lathe({{1, 0}, {kCore, 0}, {0, 0}}, 8, 360);
    for (Surface::Point& point : surface.points) {
        point.opacity = std::clamp((1 - glm::length(point.position)) / (1 - kCore), 0.0f, 1.0f);
    }
    return surface;
}

std::vector<glm::vec2> RoundedRectangle(glm::vec2 size, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) / 2);
    const size_t steps = radius > 0 ? 3 : 0;
    const glm::vec2 corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    std::vector<glm::vec2> outline;
    for (size_t corner = 0; corner < 4; ++corner) {
        for (size_t step = 0; step <= steps; ++step) {
            // Each corner covers a quarter turn in steps of a twelfth, so there are 16 points, or
            // 4 without a radius. They run clockwise, which Polygon turns round.
            outline.push_back(corners[corner] * (size * 0.5f - radius) +
                              OnCircle(Share(corner * 3 + step, 12)) * radius);
        }
    }
    return outline;
}

}  // namespace primitives
}  // namespace merrodale
