#pragma once

// Space is right-handed with y up; an object faces its own +z. Angles are degrees.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

namespace merrodale {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y. A positive yaw (y) turns +z towards +x; a positive pitch (x) turns +z down.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
/// The upright rotation that faces along `direction`; none for the zero vector.
Quat LookRotation(Vec3 direction);
/// Unit length, or zero for the zero vector.
Vec3 NormalizeOrZero(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255, alpha};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
inline double Lerp(double from, double to, float t) {
    return from + (to - from) * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}
inline Vec4 Lerp(Vec4 from, Vec4 to, float t) {
    return from + (to - from) * t;
}
inline Quat Lerp(Quat from, Quat to, float t) {
    return glm::slerp(from, to, t);
}
inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace merrodale
