/*
 * Projects the node's position through the camera that sees its layer, and returns the screen
 * point, scale and depth for the canvas, or nothing if it cannot show.
 */
#include "engine/widgets/world_canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/widgets/screen.h"

namespace merrodale {
namespace {

/// How far outside the screen its point may lie while some of it still shows, in canvas units.
constexpr float kReach = 400;

}  // namespace

std::optional<Canvas::Spot> WorldCanvas::Locate(const Screen& screen) const {
    const Camera* camera = Camera::Seeing(GetEngine(), GetNode().Layer());
    if (!camera) return std::nullopt;

    const Vec3 place = GetNode().Position();
    const Vec2 point = camera->WorldToScreen(place);
    const float depth = glm::dot(place - camera->GetNode().Position(), camera->GetNode().Forward());
    const float unit = screen.PixelsPerUnit();
    const bool isBehind = !camera->orthographic && depth < camera->nearDistance;
    if (isBehind || !screen.Bounds().Inset(-kReach * unit).Contains(point)) return std::nullopt;

    // Measures how many pixels one metre along the camera's up axis spans here. With 100 pixels,
    // 50 units per metre and a `unit` of 1, the scale would be 2, which `greatestScale` cuts to
    // 1.3.
    const float pixelsPerMetre = glm::distance(point, camera->WorldToScreen(place + camera->Up()));
    return Spot{point, std::clamp(pixelsPerMetre / unitsPerMetre, leastScale * unit, greatestScale * unit), depth};
}

}  // namespace merrodale
