#pragma once

#include "engine/animation/tween.h"
#include "progression/missions/mission_view.h"

namespace merrodale {

class ButtonClick;
class Image;
class Slider;

/// The main menu's mission chip. It shows the first mission that can be collected, or else the first open one, and
/// pulses while there is something to collect.
class MenuTaskElement : public MissionView {
public:
    using MissionView::MissionView;

    void OnEnable() override { OnRefresh(); }
    virtual void OnRefresh();
    void OnClickReceive();

    ButtonClick* ObjCompleted = nullptr;
    Slider* imgProgress = nullptr;
    Image* imgRewardTypeIcon = nullptr;
    Image* imgRewardTypeIcon2 = nullptr;  // on the main chip's collect button

protected:
    /// `pulsing` breathes for as long as the mission can be collected.
    void ShowOnChip(const TaskSystemObject& targetTaskSystemObject, Node& pulsing);

private:
    void TweenCancel(Node& pulsing);

    Tween breathing;
};

/// One of the chips of Daru Direv's menu. It always shows the open mission at its own position.
class WestWorldMenuTaskElement : public MenuTaskElement {
public:
    WestWorldMenuTaskElement(MissionLinks links, int index) : MenuTaskElement(links), index(index) {}

    void OnRefresh() override;

private:
    int index;
};

}  // namespace merrodale
