/*
 * In each motion phase, sweeps the box along its coming step, moves the node, then compares the
 * colliders touched with those of the step before and raises exits ahead of entries. The
 * subscription lasts from enabling to disabling, and `contacts` carries the state between steps.
 */
#include "engine/world/trigger_body.h"

#include <algorithm>
#include <utility>

#include "engine/scene/engine.h"
#include "engine/world/box_collider.h"

namespace merrodale {

void TriggerBody::OnEnable() {
    GetEngine().motionPhase.Subscribe(*this, [this](float deltaTime) { Move(deltaTime); });
}

void TriggerBody::OnDisable() {
    GetEngine().motionPhase.Unsubscribe(*this);
    contacts.clear();
}

std::vector<TriggerBody::Contact> TriggerBody::Sweep(Vec3 travel) const {
    const Mat4& pose = GetNode().WorldMatrix();
    const Vec3 half = size / 2.0f;
    // The matrix columns carry the node's rotation and scale, so these are the box's half edges in
    // world space: size 1 on a node scaled by 2 gives half edges of length 1.
    const glm::mat3 halfAxes(Vec3(pose[0]) * half.x, Vec3(pose[1]) * half.y, Vec3(pose[2]) * half.z);
    std::vector<Contact> touched;
    for (const std::string& tag : watchedTags) {
        for (const BoxCollider* collider : BoxCollider::Tagged(GetEngine(), tag)) {
            if (collider->Sweep(pose[3], travel, halfAxes)) touched.push_back({collider->Life(), collider->GetNode()});
        }
    }
    return touched;
}

void TriggerBody::Move(float deltaTime) {
    const Vec3 travel = velocity * deltaTime;
    const std::vector<Contact> touched = Sweep(travel);
    if (travel != Vec3(0)) GetNode().SetPosition(GetNode().Position() + travel);
    if (touched == contacts) return;

    // A handler may hide the body, or even reuse it elsewhere; either empties `contacts` and ends these reports.
    const std::vector<Contact> before = std::exchange(contacts, touched);
    // The new set is already stored, so a handler that asks for ContactCount() gets the count
    // after this step.
    for (const Contact& contact : before) {
        if (IsLive() && std::ranges::count(touched, contact) == 0) exited.Raise(contact.node);
    }
    for (const Contact& contact : touched) {
        if (!contacts.empty() && std::ranges::count(before, contact) == 0) entered.Raise(contact.node);
    }
}

}  // namespace merrodale
