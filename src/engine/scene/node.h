#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/scene/component.h"

namespace merrodale {

class Engine;
class Node;

/// Builds an object's children and components into a node that is still inactive.
using Template = std::function<void(Node& root)>;

/// One object in the scene tree: a name, a transform, components and ordered children, all of which it owns.
///
/// `Destroy` takes effect at the end of the frame, so a plain reference is good for the rest of the frame, and for
/// ever when it points at the holder's own node or at a part that is only destroyed with it. Keep a `Handle` to
/// anything else.
class Node final : public Owner {
public:
    ~Node() override;

    Engine& GetEngine() const { return engine; }

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from its scene down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    /// 0 to 31, for the masks of cameras and rays. A new child starts on its parent's layer.
    int Layer() const { return layer; }
    /// Moves the whole subtree.
    void SetLayer(int newLayer);

    // The tree.

    /// A new, empty, active last child.
    Node& AddChild(std::string childName = {});
    /// A new last child, built while inactive and then activated, so that its components find it complete.
    Node& Instantiate(std::string childName, const Template& build, bool active = true);
    Node* Parent() const { return parent; }
    /// Makes it the last child of `newParent`.
    void SetParent(Node& newParent, bool keepWorldPose = false);
    /// Copy the list before a walk that adds or moves children.
    const std::vector<Node*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);
    /// The first descendant with this name, depth first; "a/b" is a "b" somewhere below an "a".
    Node* Find(std::string_view path) const;
    /// As `Find`, but throws when there is none.
    Node& Require(std::string_view path) const;
    /// True also for the node itself.
    bool IsWithin(const Node& ancestor) const;

    // Activity and lifetime.

    void SetActive(bool active);
    /// Its own switch, whatever its ancestors' are.
    bool IsActive() const { return isActive; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    /// Destroys the subtree at the end of the frame.
    void Destroy();
    void DestroyChildren();
    /// It, or an ancestor, goes at the end of this frame.
    bool IsDoomed() const;

    // The transform.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Fades the whole subtree when drawn: 0 is unseen, 1 solid.
    float Opacity() const { return opacity; }
    void SetOpacity(float newOpacity) { opacity = newOpacity; }
    float OpacityInHierarchy() const;

    // Components.

    /// On an active node the component's `OnCreate` and `OnEnable` run before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        using InheritedHook = void (Component::*)(float);
        constexpr bool kInheritsUpdate = requires {
            requires std::same_as<decltype(&T::OnUpdate), InheritedHook>;
        };
        constexpr bool kInheritsLate = requires {
            requires std::same_as<decltype(&T::OnLateUpdate), InheritedHook>;
        };
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component, !kInheritsUpdate, !kInheritsLate);
        return *component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing != nullptr ? *existing : Add<T>();
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own != nullptr || parent == nullptr ? own : parent->GetInParents<T>();
    }

    /// On this node or below it, depth first, hidden ones included.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = children.begin(); found == nullptr && child != children.end(); ++child) {
            found = (*child)->GetInChildren<T>();
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree()) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Engine;

    Node(Engine& engine, Node* parent, std::string name, bool active);

    void Adopt(Component* component, bool hasUpdate, bool hasLateUpdate);
    std::vector<Component*> ComponentsInTree() const;
    void CollectComponents(std::vector<Component*>& found) const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void InvalidateWorldMatrix();
    void EndLifeOfTree();
    void DestroyNow();

    Engine& engine;
    Node* parent;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
    int layer = 0;
    bool isActive;
    bool isActiveInHierarchy;
    bool isDoomed = false;
    float opacity = 1;
    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool isWorldMatrixStale = true;
};

}  // namespace merrodale
