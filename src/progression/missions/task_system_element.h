/*
 * A mission row that takes its mission from the page and collects it when tapped.
 */
#pragma once

#include "progression/missions/mission_view.h"
#include "progression/missions/task_system_so.h"

namespace merrodale {

class ButtonClick;
class Image;
class Slider;
class Text;

/// One row of the mission page.
class TaskSystemElement : public MissionView {
public:
    using MissionView::MissionView;

    // Must run before OnClickReceive, which collects the mission stored here.
    void SetContent(const TaskSystemObject& mission);
    void OnClickReceive();

    // MissionRow binds these while it builds the row, and SetContent writes to all four.
    Image* imgIcon = nullptr;
    Slider* imgTaskProgress = nullptr;
    Text* textTaskRewardCount = nullptr;
    ButtonClick* btnReceive = nullptr;
};

}  // namespace merrodale
