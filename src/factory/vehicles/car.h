#pragma once

#include <string>

#include "engine/scene/component.h"
#include "factory/vehicles/waypoints.h"

namespace merrodale {

/// Passing traffic. It drives along the children of its node's first child for ever, jumping back from the last to the
/// first, so both should be out of sight.
class Car : public Component {
public:
    explicit Car(std::string model) : model(std::move(model)) {}

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

    Pace pace;

private:
    std::string model;
    Node* bus = nullptr;
    int busComTransIndex = 0;
};

}  // namespace merrodale
