#pragma once

#include <vector>

namespace merrodale {

class Component;

/// The live components that have one of the per-frame hooks, in the order they became live. They may join and leave
/// while it runs; one that joins waits for the next frame.
class UpdateList {
public:
    using Hook = void (Component::*)(float);

    void SetMember(Component& component, bool isMember);
    void Run(Hook hook, float deltaTime);

private:
    std::vector<Component*> members;
};

}  // namespace merrodale
