#pragma once

#include <string>
#include <vector>

#include "engine/core/channel.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace merrodale {

/// A box about its node that moves the node at a set velocity, and reports the colliders with certain tags that it
/// touches. Each step is swept, so no speed or frame time carries it through one unnoticed. Standing still, it is a
/// sensor. Hiding it forgets its contacts without a word, so that a pooled one starts afresh.
class TriggerBody : public Component {
public:
    TriggerBody(Vec3 size, std::vector<std::string> watchedTags) : size(size), watchedTags(std::move(watchedTags)) {}

    /// How many colliders it touches.
    int ContactCount() const { return static_cast<int>(contacts.size()); }

    Vec3 size;
    /// World units a second.
    Vec3 velocity{0};
    /// With the node of the collider that it has begun to touch.
    Channel<Handle<Node>> entered;
    /// Also when the collider was hidden, or destroyed: the handle is then absent.
    Channel<Handle<Node>> exited;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Contact {
        bool operator==(const Contact& other) const { return life == other.life; }

        LifeToken life;
        Handle<Node> node;
    };

    void Move(float deltaTime);
    std::vector<Contact> Sweep(Vec3 travel) const;

    std::vector<std::string> watchedTags;
    std::vector<Contact> contacts;
};

}  // namespace merrodale
