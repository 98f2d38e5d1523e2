#pragma once

#include <vector>

namespace merrodale {

class Component;

/// The live components that take part in one of the steps of a frame, such as a per-frame hook or drawing, in the order
/// they became live. They may join and leave while a hook runs; one that joins waits for the next frame.
class LiveList {
public:
    using Hook = void (Component::*)(float);

    void SetMember(Component& component, bool isMember);
    void Run(Hook hook, float deltaTime);
    const std::vector<Component*>& Members();

private:
    std::vector<Component*> members;
};

}  // namespace merrodale
