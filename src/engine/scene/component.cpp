/*
 * Takes a component through its life: created once, then live or not as its own switch and its
 * node's visibility change, then started once while live. Each step checks its flag first, so
 * repeated calls do nothing.
 */
#include "engine/scene/component.h"

#include "engine/content/text_table.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace merrodale {

Engine& Component::GetEngine() const {
    return node->GetEngine();
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    if (node != nullptr) RefreshLiveness();
}

void Component::SetActive(bool active) const {
    node->SetActive(active);
}

std::string Component::Translate(std::string_view key) const {
    return GetEngine().Texts().Translate(key);
}

void Component::Create() {
    if (isCreated || !node->IsActiveInHierarchy()) return;
    isCreated = true;
    RunGuarded([this] { OnCreate(); });
}

void Component::RefreshLiveness() {
    const bool shouldLive = isCreated && isEnabled && node->IsActiveInHierarchy();
    if (shouldLive == isLive) return;
    // Set before the hook runs, so an OnEnable that calls SetEnabled(false) sees a change and gets
    // its OnDisable at once, nested inside.
    isLive = shouldLive;
    GetEngine().OnLivenessChanged(*this);
    RunGuarded([this] { isLive ? OnEnable() : OnDisable(); });
}

void Component::Start() {
    if (isStarted || !isLive) return;
    isStarted = true;
    RunGuarded([this] { OnStart(); });
}

}  // namespace merrodale
