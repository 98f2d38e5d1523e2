#pragma once

#include <string>

#include "engine/scene/component.h"
#include "progression/managers/staff_progress.h"

namespace merrodale {

class Button;
class ClipPlayer;
class Image;
class Slider;
class Text;

namespace kit {
class Plate;
}

/// The page of one manager or administrator: the effect now and at the next level, and the button that hires or levels.
/// When cards are short the button offers them for diamonds instead.
class StaffLevelUp : public Component {
public:
    virtual void OnRefresh() = 0;
    /// The button.
    virtual void OnUnlock() = 0;
    /// The celebration.
    void OnLevelUp();

    kit::Plate* imageTag = nullptr;
    Image* imageActiveRole = nullptr;
    Image* imageMangerLevelUpIcon = nullptr;
    Slider* progressBar = nullptr;
    Text* textLevel = nullptr;
    Text* textButton = nullptr;
    Text* textName = nullptr;
    Text* textTag = nullptr;
    Text* textMachineTip = nullptr;
    Text* textPriceHireCard = nullptr;
    Text* textPriceSummonCard = nullptr;
    Text* textProgress = nullptr;
    Button* objLevelUpButton = nullptr;
    Node* bgEffect = nullptr;
    ClipPlayer* levelUpAnim = nullptr;

protected:
    void ShowProgress(const StaffProgress& progress);
    void ShowPrices(const StaffProgress& progress, int summonCardIcon, int hireCardIcon, double hireCards);
};

}  // namespace merrodale
