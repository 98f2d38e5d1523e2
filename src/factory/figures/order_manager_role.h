#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class ClipPlayer;

/// A sale manager: it stays where it is put, and mostly acts and sometimes idles. Goes on the node of its model.
class OrderManagerRole : public Component {
public:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

private:
    void PlayAnim();

    ClipPlayer* animation = nullptr;
};

}  // namespace merrodale
