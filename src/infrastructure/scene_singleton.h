#pragma once

#include "engine/scene/engine.h"

namespace merrodale {

/// The base of a component that others reach by its type, because it comes and goes with its scene. There is one to an
/// engine; of two, the newer is found. A subclass that overrides `OnCreate` calls this one first.
template <class T, class Base = Component>
class SceneSingleton : public Base {
public:
    using Base::Base;

    /// Null while no scene holds one. Ask each time rather than keeping the answer.
    static T* Instance(Engine& engine) {
        Handle<Component>& instance = engine.Service<Slot>().instance;
        // Another component of the same scene may ask before this one's OnCreate has run.
        if (!instance) instance = FindActive(engine.Root());
        return static_cast<T*>(instance.Get());
    }

    void OnCreate() override { this->GetEngine().template Service<Slot>().instance = this; }

private:
    struct Slot {
        Handle<Component> instance;
    };

    static T* FindActive(const Node& node) {
        if (!node.IsActive()) return nullptr;
        if (T* own = node.Get<T>()) return own;
        for (const Node* child : node.Children()) {
            if (T* found = FindActive(*child)) return found;
        }
        return nullptr;
    }
};

}  // namespace merrodale
