/*
 * Blends clips into the nodes below a root. Pose turns each track's value into a difference from
 * the property's rest value, adds these up by weight in the parts, and then lets each part write
 * its node. The rest pose is recorded when a part is first bound, and each write starts from it,
 * so nothing builds up from one picture to the next.
 */
#include "engine/animation/clip_rig.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace merrodale {
namespace {

// A parent comes before its children, and the root itself is left out. This order also numbers the
// matches that a track staggers.
void CollectDescendants(const Node& node, std::vector<Node*>& found) {
    for (Node* child : node.Children()) {
        found.push_back(child);
        CollectDescendants(*child, found);
    }
}

}  // namespace

ClipRig::Part::Part(Node& node)
    : node(node),
      position(node.LocalPosition()),
      rotation(node.LocalRotation()),
      scale(node.LocalScale()),
      opacity(node.Opacity()),
      isShown(node.IsActive()) {}

float ClipRig::Part::RestValue(ClipProperty property) const {
    if (property == ClipProperty::Show) return isShown ? 1 : 0;
    // Relies on the order of ClipProperty: everything before ScaleX is added and rests at 0, the
    // rest multiplies and rests at 1.
    return property < ClipProperty::ScaleX ? 0 : 1;
}

void ClipRig::Part::Write() {
    using enum ClipProperty;
    // What the last pose moved and this one does not is written once more, at rest.
    const auto written = moved | movedBefore;
    const auto writes = [&written](auto... properties) { return (written[static_cast<size_t>(properties)] || ...); };
    const auto value = [this](ClipProperty property) {
        // A scale track at 1.2 with weight 0.5 leaves a change of 0.1, which gives a factor of
        // 1.1.
        return RestValue(property) + change[static_cast<size_t>(property)];
    };
    if (Node* target = node.Get()) {
        if (writes(X, Y, Z)) target->SetLocalPosition(position + Vec3(value(X), value(Y), value(Z)));
        if (writes(Pitch, Yaw, Roll)) {
            target->SetLocalRotation(rotation * FromEuler({value(Pitch), value(Yaw), value(Roll)}));
        }
        if (writes(ScaleX, ScaleY, ScaleZ, Scale)) {
            target->SetLocalScale(scale * Vec3(value(ScaleX), value(ScaleY), value(ScaleZ)) * value(Scale));
        }
        if (writes(Alpha)) target->SetOpacity(std::clamp(opacity * value(Alpha), 0.0f, 1.0f));
        // Visibility cannot be blended, so it flips where the weighted value crosses one half.
        if (writes(Show)) target->SetActive(value(Show) >= 0.5f);
    }
    movedBefore = moved;
    moved.reset();
    change.fill(0);
}

void ClipRig::Pose(Node& root, const std::vector<Layer>& layers) {
    for (const Layer& layer : layers) {
        for (const Binding& binding : BindingsOf(root, *layer.clip)) {
            Part& part = parts[binding.part];
            const ClipProperty property = binding.track->property;
            const float change = binding.track->ValueAt(layer.time, binding.match) - part.RestValue(property);
            part.change[static_cast<size_t>(property)] += change * layer.weight;
            part.moved.set(static_cast<size_t>(property));
        }
    }
    // Every part is written, even with no layers, which is how a stopped clip's parts get back to
    // rest.
    for (Part& part : parts)
        part.Write();
}

const std::vector<ClipRig::Binding>& ClipRig::BindingsOf(Node& root, const Clip& clip) {
    // Bound once for each clip address, so nodes added or renamed later are not picked up by a
    // clip that is already bound.
    const auto [entry, isNew] = bindings.try_emplace(&clip);
    if (!isNew) return entry->second;
    std::vector<Node*> nodes;
    CollectDescendants(root, nodes);
    for (const ClipTrack& track : clip.tracks) {
        int match = 0;
        for (Node* node : nodes) {
            if (track.Matches(node->Name())) entry->second.push_back({&track, PartIndex(*node), match++});
        }
    }
    return entry->second;
}

size_t ClipRig::PartIndex(Node& node) {
    // Clips that move the same node must share its part. A second one would record the pose of
    // that moment as the rest pose.
    const auto known = std::ranges::find_if(parts, [&node](const Part& part) { return part.node.Get() == &node; });
    if (known != parts.end()) return static_cast<size_t>(known - parts.begin());
    parts.emplace_back(node);
    return parts.size() - 1;
}

}  // namespace merrodale
