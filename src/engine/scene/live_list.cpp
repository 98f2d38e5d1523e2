/*
 * Leaving only blanks a slot, and blanks are swept out before the next walk, so the other entries
 * keep their index.
 */
#include "engine/scene/live_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace merrodale {

void LiveList::SetMember(Component& component, bool isMember) {
    if (isMember) {
        members.push_back(&component);
    } else {
        *std::ranges::find(members, &component) = nullptr;
    }
}

const std::vector<Component*>& LiveList::Members() {
    std::erase(members, nullptr);
    return members;
}

void LiveList::Run(Hook hook, float deltaTime) {
    std::erase(members, nullptr);
    // Fixed before the walk, so components that join from a hook lie beyond it; indexing also
    // survives a reallocation.
    const std::size_t count = members.size();
    for (std::size_t index = 0; index < count; ++index) {
        Component* component = members[index];
        if (component != nullptr && component->isStarted) RunGuarded([&] { (component->*hook)(deltaTime); });
    }
}

}  // namespace merrodale
