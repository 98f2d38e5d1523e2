/*
 * Keeps the links, activity, lifetime and transforms of the scene tree in step with each other. A
 * change of parent or of the active switch first settles the flags of the subtree, then lets the
 * affected components react. World matrices are cached: setters mark them stale and the next read
 * computes them. Destroy only marks and queues a node, while DestroyNow runs the last hooks, ends
 * the life of the subtree and frees it.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace merrodale {

Node::Node(Engine& engine, Node* parent, std::string name, bool active)
    : Owner(engine.GetScheduler()),
      engine(engine),
      parent(parent),
      name(std::move(name)),
      layer(parent != nullptr ? parent->layer : 0),
      isActive(active),
      isActiveInHierarchy(active && (parent == nullptr || parent->isActiveInHierarchy)) {
    // From here on the parent owns the node and deletes it in its destructor, so callers can use a
    // bare new.
    if (parent != nullptr) parent->children.push_back(this);
}

Node::~Node() {
    // A destructor does not unlink its node from the parent, so this list stays unchanged during
    // the walk.
    for (const Node* child : children)
        delete child;
}

std::string Node::Path() const {
    // The root is left out of the path of anything below it: root, Town, Inn gives "Town/Inn".
    const bool isScene = parent == nullptr || parent->parent == nullptr;
    return isScene ? name : parent->Path() + "/" + name;
}

void Node::SetLayer(int newLayer) {
    layer = newLayer;
    for (Node* child : children)
        child->SetLayer(newLayer);
}

Node& Node::AddChild(std::string childName) {
    return *new Node(engine, this, std::move(childName), true);
}

Node& Node::Instantiate(std::string childName, const Template& build, bool active) {
    Node& child = *new Node(engine, this, std::move(childName), false);
    try {
        build(child);
    } catch (...) {
        // The half-built child is already linked into the tree, so it is doomed like any other
        // node and still inactive until it goes.
        child.Destroy();
        throw;
    }
    child.SetActive(active);
    return child;
}

void Node::SetParent(Node& newParent, bool keepWorldPose) {
    // A cycle would make the recursive walks endless. The test also refuses the node itself as its
    // parent.
    if (newParent.IsWithin(*this)) throw std::logic_error("a node cannot move below itself");
    // Read before the links change, while the old parent still decides the pose.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    std::erase(parent->children, this);
    parent = &newParent;
    parent->children.push_back(this);
    InvalidateWorldMatrix();
    // Only position and rotation are restored; the local scale stays, so the size in the world
    // follows the new parent.
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
    }
    // The new parent may be hidden where the old one was shown, or the reverse.
    RefreshActivity();
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = parent->children;
    // Taken out first, so the index counts the other siblings: among three children, two remain
    // here, and an index of 5 is clamped to 2, the end.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* child : children) {
        Node* found = nullptr;
        if (child->name == path.substr(0, slash)) {
            // For "a/b", a child named "a" is searched for "b"; without a slash the child itself
            // is the match.
            found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
        // The whole path is tried again further down, so "a/b" is also found below "x", and a
        // failed "a" does not end the search.
        if (found == nullptr) found = child->Find(path);
        if (found != nullptr) return found;
    }
    return nullptr;
}

Node& Node::Require(std::string_view path) const {
    Node* found = Find(path);
    if (found == nullptr) throw std::out_of_range(fmt::format("{} holds no \"{}\"", Path(), path));
    return *found;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

void Node::SetActive(bool active) {
    if (active == isActive) return;
    isActive = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // The flags are settled before any hook runs, and each hook is decided afresh, so a hook may show or hide anything.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // All affected components get their Create call before the first RefreshLiveness. Both passes
    // use the collected list, so a hook that adds components does not disturb them.
    for (Component* component : affected)
        component->Create();
    for (Component* component : affected)
        component->RefreshLiveness();
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = isActive && (parent == nullptr || parent->isActiveInHierarchy);
    // Descendants depend on this flag alone, so if it stays the same nothing below can change: a
    // switch flipped under a hidden parent stops here.
    if (active == isActiveInHierarchy) return;
    isActiveInHierarchy = active;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (Node* child : children)
        child->PropagateActivity(affected);
}

void Node::Destroy() {
    if (isDoomed) return;
    // Only this node is marked; its descendants learn of it through IsDoomed, which asks each
    // ancestor in turn.
    isDoomed = true;
    engine.doomedNodes.emplace_back(*this);
}

void Node::DestroyChildren() {
    for (Node* child : children)
        child->Destroy();
}

bool Node::IsDoomed() const {
    return isDoomed || (parent != nullptr && parent->IsDoomed());
}

void Node::DestroyNow() {
    // Hiding comes first, so components react to it while the whole subtree still exists and
    // before any OnDestroy.
    SetActive(false);
    for (Component* component : ComponentsInTree()) {
        if (component->isCreated) RunGuarded([component] { component->OnDestroy(); });
    }
    EndLifeOfTree();
    // Without this the parent would keep a dangling pointer and delete the node a second time.
    std::erase(parent->children, this);
    delete this;
}

void Node::EndLifeOfTree() {
    for (const auto& component : components)
        component->EndLife();
    EndLife();
    // Walks a copy, so the loop holds even if ending a life changes the list of children.
    for (Node* child : std::vector(children))
        child->EndLifeOfTree();
}

void Node::SetLocalPosition(Vec3 position) {
    localPosition = position;
    InvalidateWorldMatrix();
}

void Node::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    InvalidateWorldMatrix();
}

void Node::SetLocalScale(Vec3 scale) {
    localScale = scale;
    InvalidateWorldMatrix();
}

Quat Node::Rotation() const {
    // Built from the rotations alone, because the axes of the world matrix also carry scale.
    return parent != nullptr ? parent->Rotation() * localRotation : localRotation;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent != nullptr ? parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the inverse of the parent's on the left leaves the
    // local one.
    SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

const Mat4& Node::WorldMatrix() const {
    if (!isWorldMatrixStale) return worldMatrix;
    Mat4 local = glm::mat4_cast(localRotation);
    // Scaling the columns of the rotation means that a point is scaled first, then turned, then
    // moved.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    // This refreshes the ancestors too, so a fresh node never has a stale one above it.
    // InvalidateWorldMatrix relies on that when it stops early.
    worldMatrix = parent != nullptr ? parent->WorldMatrix() * local : local;
    isWorldMatrixStale = false;
    return worldMatrix;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // Scaled to nothing, every point is its origin.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (worldPoint - Position());
}

void Node::InvalidateWorldMatrix() {
    // Whatever lies below a stale node is stale already, so moving an undrawn figure never walks its limbs.
    if (isWorldMatrixStale) return;
    isWorldMatrixStale = true;
    for (Node* child : children)
        child->InvalidateWorldMatrix();
}

float Node::OpacityInHierarchy() const {
    // Opacities multiply down the tree: 0.5 inside 0.5 gives 0.25.
    return parent != nullptr ? opacity * parent->OpacityInHierarchy() : opacity;
}

void Node::Adopt(Component* component, bool hasUpdate, bool hasLateUpdate) {
    components.emplace_back(component);
    // The node, the hook flags and the scheduler must be in place before Create, which may already
    // run the component's own code.
    component->node = this;
    component->hasUpdate = hasUpdate;
    component->hasLateUpdate = hasLateUpdate;
    component->BindScheduler(GetScheduler());
    component->Create();
    component->RefreshLiveness();
}

std::vector<Component*> Node::ComponentsInTree() const {
    std::vector<Component*> found;
    CollectComponents(found);
    return found;
}

void Node::CollectComponents(std::vector<Component*>& found) const {
    for (const auto& component : components)
        found.push_back(component.get());
    for (const Node* child : children)
        child->CollectComponents(found);
}

}  // namespace merrodale
