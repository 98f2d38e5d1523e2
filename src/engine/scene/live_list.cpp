#include "engine/scene/update_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace merrodale {

void UpdateList::SetMember(Component& component, bool isMember) {
    if (isMember) {
        members.push_back(&component);
    } else {
        *std::ranges::find(members, &component) = nullptr;
    }
}

void UpdateList::Run(Hook hook, float deltaTime) {
    std::erase(members, nullptr);
    const std::size_t count = members.size();
    for (std::size_t index = 0; index < count; ++index) {
        Component* component = members[index];
        if (component != nullptr && component->isStarted) RunGuarded([&] { (component->*hook)(deltaTime); });
    }
}

}  // namespace merrodale
