/*
 * Turns a progress or a time into an eased value, in two ways. A named ease picks an "in" shape
 * from a table, and `Shape` mirrors it into the other two directions; `FindEase` walks the same
 * table to turn a name into the enum value, so table, directions and enum must keep one order. A
 * curve with points ignores its ease and draws a cubic between the two points around the time,
 * using the slopes that `SlopeAt` takes from their neighbours.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace merrodale {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float BounceOut(float t) {
    constexpr float kGain = 7.5625f;
    constexpr float kSpan = 2.75f;
    // The gain is the span squared, so neighbouring arcs meet at 1: at t = 1 / 2.75 the first
    // gives 1 and the second 0.25 + 0.75.
    const auto arc = [t](float centre, float floor) { return kGain * (t - centre) * (t - centre) + floor; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f / kSpan, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f / kSpan, 0.9375f);
    return arc(2.625f / kSpan, 0.984375f);
}

/// A family is given by its "in" shape; "out" and "in-out" are that shape mirrored.
struct Family {
    std::string_view name;
    float (*in)(float);
};

/// In the order of `Ease`, which lists in, out and in-out for each family.
constexpr std::array<Family, 8> kFamilies{{
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }},
    {"bounce", [](float t) { return 1 - BounceOut(1 - t); }},
}};
constexpr std::array<std::string_view, 3> kDirections{"in-", "out-", "in-out-"};

float Shape(Ease ease, float t) {
    // The ends are pinned here because the shapes do not all hold there: elastic gives about
    // -0.0005 at 0, and circ would take the root of a negative number beyond 1.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return std::clamp(t, 0.0f, 1.0f);
    // `Linear` is 0 and has no family. `InOutQuad` is 6, so index 5: family 5 / 3 = 1, direction 5
    // % 3 = 2.
    const size_t index = static_cast<size_t>(ease) - 1;
    const auto in = kFamilies[index / kDirections.size()].in;
    switch (index % kDirections.size()) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace

std::optional<Ease> FindEase(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    int value = 1;
    for (const Family& family : kFamilies) {
        for (const std::string_view direction : kDirections) {
            if (name == std::string(direction).append(family.name)) return static_cast<Ease>(value);
            ++value;
        }
    }
    return std::nullopt;
}

float Curve::Evaluate(float time) const {
    if (points.empty()) return Shape(ease, time);
    if (time <= points.front().time) return points.front().value;
    if (time >= points.back().time) return points.back().value;

    // The two returns above leave a time strictly between the first and last points, so the search
    // stops inside the list and `from` is always earlier than `time`.
    size_t next = 1;
    while (points[next].time < time)
        ++next;
    const Point& from = points[next - 1];
    const Point& to = points[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float blend = t * t * (3 - 2 * t);
    // The factor t * (1 - t) is 0 at both ends, so the slopes bend the line without moving it off
    // its points. Slopes are per unit of time, hence the `span` in the sum.
    const float bend = t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
    return from.value + (to.value - from.value) * blend + span * bend;
}

// Needs at least two points; with a single one `Evaluate` has already returned its value.
float Curve::SlopeAt(size_t index) const {
    const auto chord = [this](size_t from) {
        return (points[from + 1].value - points[from].value) / (points[from + 1].time - points[from].time);
    };
    if (index == 0) return chord(0);
    if (index + 1 == points.size()) return chord(index - 1);
    // The harmonic mean is flat at a peak or a plateau, which is what keeps the line between its points.
    const float before = chord(index - 1);
    const float after = chord(index);
    // Chords of 1 and 3 give 1.5, nearer the gentler one. The sign test also keeps the divisor
    // from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace merrodale
