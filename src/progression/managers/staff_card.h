#pragma once

#include <string>

#include "engine/scene/component.h"
#include "progression/managers/staff_progress.h"

namespace merrodale {

class Button;
class Image;
class Slider;
class Text;

namespace kit {
class Plate;
}

/// The card of a manager or an administrator, as lists, upgrade pages and reward screens show it.
class StaffCard : public Component {
public:
    void OnEnable() override { OnRefresh(); }
    /// Does nothing until the card has been told whom it shows.
    void OnRefresh();
    /// For a card that has just been won: in full colour, with its progress, and not to be tapped.
    void SetAsInBoxReward();

    virtual void OnShowLevelUp() const = 0;
    void OnUnlock();

    /// Prints "---" in place of the reason for a lock.
    bool HideLockedDesc = false;

    Button* button = nullptr;
    kit::Plate* imageAvatarBackground = nullptr;
    Image* imageActiveIcon = nullptr;
    Slider* imageProgress = nullptr;
    Text* textLevel = nullptr;
    Text* textName = nullptr;
    Text* textProgress = nullptr;
    Text* textViceTitle = nullptr;
    Text* textDuty = nullptr;  // only where there is room for it
    Text* textLocked = nullptr;
    kit::Plate* objButton = nullptr;
    Node* objProgress = nullptr;
    Node* objLocked = nullptr;
    Node* objLevelBg = nullptr;
    Node* ObjRedPoint = nullptr;

protected:
    struct Content {
        StaffProgress progress;
        bool isUnlocked;
        std::string lockReason;
        std::string effect;
    };

    /// `showLevelInfo`: the level and the cards towards the next. `showCondition`: what a locked card waits for.
    void Introduce(const std::string& portrait, const std::string& name, const std::string& duty, bool showLevelInfo,
                   bool showCondition);

private:
    virtual Content Describe() const = 0;
    virtual void Hire() = 0;

    bool isIntroduced = false;
    bool showsLevelInfo = true;
    bool showsCondition = true;
    bool isReward = false;
};

}  // namespace merrodale
