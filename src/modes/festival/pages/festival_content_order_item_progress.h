#pragma once

#include <array>

#include "engine/scene/component.h"

namespace merrodale {

class Slider;
class Text;
struct FestivalContentOrderObject;

/// The bar of an accepted order. Behind its fill, a paler one shows how far the running or the next step will go.
class FestivalContentOrderItemProgress : public Component {
public:
    static constexpr int kNoStage = -1;
    /// Where the bar stands at the end of each stage.
    static constexpr std::array ProgressByStage{0.3f, 0.6f, 0.9f, 1.0f};

    void OnRefresh(const FestivalContentOrderObject& order, int targetStage);

    Slider* imageProgressBak = nullptr;
    Slider* imageProgress = nullptr;
    Text* textProgress = nullptr;
    Node* objRunning = nullptr;
    Text* textCountDown = nullptr;
    Text* textStage = nullptr;
};

}  // namespace merrodale
