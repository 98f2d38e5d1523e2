/*
 * Follows one press at a time through the pointer events that no widget claimed. The down event
 * picks a handler by casting a ray, and the press ends with an up and perhaps a click for that
 * same handler. `press` holds the state in between, and disabling drops it without a call to the
 * handler.
 */
#include "engine/world/world_taps.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/widgets/pointer_input.h"
#include "engine/world/box_collider.h"

namespace merrodale {

PointerHandler* WorldTaps::HandlerAt(Vec2 screenPoint) const {
    const Ray ray = camera.ScreenToRay(screenPoint);
    for (const RayHit& hit : Raycast(GetEngine(), ray.origin, ray.direction, camera.farDistance, camera.layerMask)) {
        auto* handler = hit.collider->GetNode().GetInParents<PointerHandler>();
        // A collider without a live handler does not block the ray; the search goes on to the next
        // hit.
        if (handler != nullptr && handler->IsLive()) return handler;
    }
    return nullptr;
}

void WorldTaps::OnEnable() {
    GetEngine().Service<PointerInput>().unclaimed.Subscribe(*this,
                                                            [this](const PointerEvent& event) { OnPointer(event); });
}

void WorldTaps::OnDisable() {
    GetEngine().Service<PointerInput>().unclaimed.Unsubscribe(*this);
    press.reset();
}

void WorldTaps::OnPointer(PointerEvent event) {
    using enum PointerEvent::Phase;
    if (!press) {
        if (event.phase != kDown) return;
        // Stored even when nothing was hit, so that a second pointer cannot start a press of its
        // own meanwhile.
        press = Press{event.id, HandlerAt(event.position)};
        if (press->handler) press->handler->OnPointerDown(event);
        return;
    }
    const bool isSecond = event.id != press->pointerId;
    // Once set, this stays set, so coming back to the start does not restore the click. A stray of
    // 6 by 8 pixels is a distance of exactly 10 and already counts.
    press->hasStrayed |= isSecond || event.dragged || glm::distance(event.position, event.pressPosition) >= kTapRadius;
    if (isSecond || event.phase == kMove) return;

    event.dragged = press->hasStrayed;
    const Handle<PointerHandler> handler = press->handler;
    // Cleared before the handler is called, so its code finds no press in progress. The copied
    // handle is tested again after the up, which may have destroyed its target.
    press.reset();
    if (handler) handler->OnPointerUp(event);
    if (handler && event.phase == kUp && !event.dragged) handler->OnClick(event);
}

}  // namespace merrodale
