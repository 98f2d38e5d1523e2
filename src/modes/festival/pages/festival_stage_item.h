#pragma once

#include "engine/scene/component.h"
#include "modes/festival/festival_types.h"

namespace merrodale {

class Button;
class ButtonAdTicket;
class FestivalOrderSo;
class FestivalStageSo;
class Slider;
class Text;

/// The card of one step of the site. It appears once the step is reached, and then waits for weed, builds, or is done.
class FestivalStageItem : public Component {
public:
    /// `festivalStage` is STAGE_1 or STAGE_2.
    FestivalStageItem(const FestivalStageSo& festivalStageSo, const FestivalOrderSo& festivalOrderSo,
                      FESTIVAL_STAGE festivalStage)
        : festivalStageSo(festivalStageSo), festivalOrderSo(festivalOrderSo), festivalStage(festivalStage) {}

    void OnCreate() override;
    void OnRefresh();

    Text* textDesc = nullptr;
    Text* textPrice = nullptr;
    Text* textBuildCountDown = nullptr;
    Text* textProgressBuild = nullptr;
    Slider* progressBuild = nullptr;
    Node* objWaiting = nullptr;
    Button* buttonBuild = nullptr;
    Node* buttonComplete = nullptr;
    Node* objIconCompleted = nullptr;
    ButtonAdTicket* buttonAdTicket = nullptr;

private:
    void ShowNeed();
    void ShowBuild();
    void SetProgressBuild(float fill);

    const FestivalStageSo& festivalStageSo;
    const FestivalOrderSo& festivalOrderSo;
    FESTIVAL_STAGE festivalStage;
};

}  // namespace merrodale
