#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/owner.h"

namespace merrodale {

class Engine;
class Node;

/// A piece of behaviour on a node, made by `Node::Add`. The constructor takes and stores what the component needs; it
/// has no node yet. A component stays callable while hidden, and its timers and coroutines run on until it is
/// destroyed.
///
/// The hooks run in the order they are declared in. When a tree is activated, all of its `OnCreate` run before any of
/// its `OnEnable`. An exception in a hook is logged, and the frame goes on.
class Component : public Owner {
public:
    /// Once, when its node is first active in the hierarchy, so a tree built while inactive is complete by then.
    virtual void OnCreate() {}
    /// Each time it becomes live.
    virtual void OnEnable() {}
    /// Once, while live, before its first update.
    virtual void OnStart() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnLateUpdate(float /*deltaTime*/) {}
    virtual void OnDisable() {}
    /// At the end of the frame in which its node was destroyed, and only if `OnCreate` ran.
    virtual void OnDestroy() {}

    Node& GetNode() const { return *node; }
    Engine& GetEngine() const;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isEnabled; }
    /// Enabled, and on a node that is active in the hierarchy.
    bool IsLive() const { return isLive; }

    /// Shows or hides its node.
    void SetActive(bool active) const;

    std::string Translate(std::string_view key) const;
    template <class... Args>
    std::string Translate(std::string_view key, const Args&... args) const {
        return Format(Translate(key), args...);
    }

protected:
    Component() = default;
    /// For a kind of component that the renderer draws, so that the engine keeps the live ones at hand.
    void MarkAsDrawn() { isDrawn = true; }

private:
    friend class Engine;
    friend class Node;
    friend class LiveList;

    void Create();
    void RefreshLiveness();
    void Start();

    Node* node = nullptr;
    bool isEnabled = true;
    bool isCreated = false;
    bool isLive = false;
    bool isStarted = false;
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    bool isDrawn = false;
};

}  // namespace merrodale
