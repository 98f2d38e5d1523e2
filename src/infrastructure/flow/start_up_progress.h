#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class Slider;

/// The start-up's loading bar. It creeps towards its end but only gets there when told to.
class StartUpProgress : public Component {
public:
    void OnEnable() override;
    void SetAsCompleted();

    Slider* imageProgress = nullptr;
};

}  // namespace merrodale
