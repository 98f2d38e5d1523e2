/*
 * Finds screen points at which a tap really arrives at a node, looking in the interface first and
 * then in the world. For the world it projects colliders through the camera and tries sample
 * points until one passes the same lookup that a tap would use. BringIntoReach scrolls or moves
 * the camera, then asks PointOf again, so a point it returns holds for the view as moved.
 */
#include "playtest/targets.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer_input.h"
#include "engine/widgets/screen.h"
#include "engine/world/box_collider.h"
#include "engine/world/touch_camera.h"
#include "engine/world/world_taps.h"

namespace merrodale::playtest {
namespace {

/// Fractions of a box from its middle, the likeliest first.
constexpr float kSamples[] = {0, 0.35f, -0.35f};

Vec2 OnScreen(const Camera& camera, const BoxCollider& box, Vec3 fraction) {
    return camera.WorldToScreen(box.GetNode().ToWorld(box.centre + box.size * fraction));
}

Rect ScreenBounds(const Camera& camera, const BoxCollider& box) {
    Vec2 least = OnScreen(camera, box, Vec3(0));
    Vec2 most = least;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose a side on each axis: 5 is 101 in binary, so x = 1, y =
        // 0, z = 1, which gives the fractions (0.5, -0.5, 0.5).
        const Vec2 point = OnScreen(camera, box, Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f);
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    return {least, most - least};
}

std::optional<Vec2> PointThatReaches(const WorldTaps& taps, const Layout& layout, const BoxCollider& box,
                                     const PointerHandler& handler) {
    const Rect screen = box.GetEngine().Service<Screen>().Bounds();
    // Up to 27 points, the middle first, then those that differ in depth, since z changes fastest.
    // At 0.35 they stay inside the faces, which lie at 0.5.
    for (const float y : kSamples) {
        for (const float x : kSamples) {
            for (const float z : kSamples) {
                const Vec2 point = OnScreen(taps.GetCamera(), box, {x, y, z});
                // The point must be on the screen, clear of the interface, and lead to this very
                // handler; another object in front would take the tap.
                if (screen.Contains(point) && !HitTest(layout, point) && taps.HandlerAt(point) == &handler)
                    return point;
            }
        }
    }
    return std::nullopt;
}

/// Those whose colliders are on or below `root`.
std::vector<ScreenReport::Tappable> WorldTappables(Node& root) {
    std::vector<ScreenReport::Tappable> found;
    const std::vector<BoxCollider*> boxes = root.GetAllInChildren<BoxCollider>();
    if (boxes.empty()) return found;
    const Layout layout(root.GetEngine());
    // Searched from the engine's root, because `root` may be a single object with no WorldTaps
    // below it.
    for (const WorldTaps* taps : root.GetEngine().Root().GetAllInChildren<WorldTaps>()) {
        for (const BoxCollider* box : boxes) {
            // The handler may sit above its collider, so the node reported can differ from the
            // box's own, and one with several reachable boxes is listed once for each.
            const auto* handler = box->GetNode().GetInParents<PointerHandler>();
            if (!taps->IsLive() || !box->IsLive() || !handler || !handler->IsTappable()) continue;
            if (const auto point = PointThatReaches(*taps, layout, *box, *handler)) {
                Node& node = handler->GetNode();
                found.push_back({node.Path(), ScreenBounds(taps->GetCamera(), *box), *point, &node});
            }
        }
    }
    return found;
}

/// The place in the world of an object or of a marker's widget; nothing for the interface proper.
std::optional<Vec3> WorldPlaceOf(Node& node) {
    // An empty result tells BringIntoReach to scroll, while a place tells it to move the camera.
    if (const auto* canvas = node.GetInParents<Canvas>()) {
        return canvas->IsInWorld() ? std::optional(canvas->GetNode().Position()) : std::nullopt;
    }
    const auto* box = node.GetInChildren<BoxCollider>();
    return box ? box->WorldCentre() : node.Position();
}

}  // namespace

ScreenReport InspectAll(Engine& engine) {
    ScreenReport report = InspectScreen(engine);
    std::ranges::copy(WorldTappables(engine.Root()), std::back_inserter(report.tappable));
    return report;
}

std::optional<Vec2> PointOf(Node& node) {
    if (const auto point = TapPointOf(node)) return point;
    const std::vector<ScreenReport::Tappable> inWorld = WorldTappables(node);
    return inWorld.empty() ? std::nullopt : std::optional(inWorld.front().point);
}

std::optional<Vec2> BringIntoReach(Node& node) {
    const std::optional<Vec3> place = WorldPlaceOf(node);
    if (!place) {
        ScrollIntoView(node);
        return PointOf(node);
    }
    TouchCamera* mover = node.GetEngine().FindLive<TouchCamera>();
    const Camera* camera = Camera::Seeing(node.GetEngine(), node.Layer());
    if (!mover || !camera) return std::nullopt;
    const Vec3 before = mover->Focus();
    // The focus is set at height 0, so a raised place is followed along the line of sight down to
    // there. With a ray falling at 45 degrees towards +z, (0, 2, 10) gives (0, 0, 12). A ray that
    // never meets that height leaves the place itself as the focus.
    mover->SetFocus(camera->ScreenToRay(camera->WorldToScreen(*place)).AtHeight(0).value_or(*place));
    const std::optional<Vec2> point = PointOf(node);
    if (!point) mover->SetFocus(before);
    return point;
}

}  // namespace merrodale::playtest
