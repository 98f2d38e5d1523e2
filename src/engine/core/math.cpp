/*
 * Converts between Euler angles, directions and quaternions, steps values towards a target, and
 * reads hex colours. Lengths under one shared threshold count as zero, which keeps the divisions
 * away from zero.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace merrodale {
namespace {

constexpr float kTinyLength = 1e-6f;

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first, so z turns before x and x before y; ToEuler relies on this
    // order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is where +z ends up, and its y is minus the sine of the pitch. Rounding can
    // push it past 1, where asin gives NaN.
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
    // Facing straight up or down, yaw and roll are the same turn; call all of it yaw.
    if (std::abs(axes[2].y) > 1 - kTinyLength) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 direction) {
    if (glm::length(direction) < kTinyLength) return kNoRotation;
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return glm::angleAxis(std::atan2(direction.x, direction.z), kUp) * glm::angleAxis(pitch, kRight);
}

Vec3 NormalizeOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length < kTinyLength ? Vec3(0) : vector / length;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // Returning the target itself makes the last step land exactly. From 0 to 10 with a maximum of
    // 4, t is 0.4.
    return distance <= maxDistance || distance < kTinyLength ? to : Lerp(from, to, maxDistance / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // The dot product is the cosine of half the angle. A quaternion and its negative are the same
    // rotation, hence the absolute value.
    const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return degrees <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / degrees);
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // For "#FF000080" the shift leaves FF0000 and the low byte 80 gives an alpha of 128 / 255.
    return text.size() == 7 ? Hex(digits) : Hex(digits >> 8, static_cast<float>(digits & 0xFF) / 255);
}

}  // namespace merrodale
