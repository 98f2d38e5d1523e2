#pragma once

#include <string>

#include "engine/scene/component.h"

namespace merrodale {

/// Adds a sound of its own to the toggle, button or ClickTrigger on its node.
class AudioClickTrigger : public Component {
public:
    explicit AudioClickTrigger(std::string audioClip = "click") : audioClip(std::move(audioClip)) {}

    void OnStart() override;

private:
    std::string audioClip;
};

}  // namespace merrodale
