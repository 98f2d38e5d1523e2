/*
 * Finds the wheel parts of a model once and poses them from two stored angles before each draw.
 */
#include "factory/vehicles/wheels.h"

#include <cmath>

#include "engine/scene/engine.h"

namespace merrodale {
namespace {

void CollectParts(const Node& node, std::string_view prefix, std::vector<Node*>& parts) {
    for (Node* child : node.Children()) {
        if (child->Name().starts_with(prefix)) parts.push_back(child);
        // The search goes on below a match too, so nested parts are found.
        CollectParts(*child, prefix, parts);
    }
}

}  // namespace

void Wheels::OnCreate() {
    CollectParts(GetNode(), "wheel", spinning);
    CollectParts(GetNode(), "steer", steered);
    GetEngine().beforeDraw.Subscribe(*this, [this] { Pose(); });
}

void Wheels::Spin(float degrees) {
    // Wrapping keeps the angle small: 355 plus 10 becomes 5.
    spin = std::fmod(spin + degrees, 360.0f);
}

void Wheels::Pose() const {
    for (Node* wheel : spinning)
        wheel->SetLocalEuler({spin, 0, 0});
    for (Node* wheel : steered)
        wheel->SetLocalEuler({0, steering, 0});
}

}  // namespace merrodale
