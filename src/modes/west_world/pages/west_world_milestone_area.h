#pragma once

#include "engine/scene/component.h"
#include "modes/west_world/milestone_so.h"

namespace merrodale {

class EventLogManager;
class Image;
class Slider;
class Text;
class WestWorldManager;
class WestWorldMilestoneDataSo;

namespace kit {
class StarRating;
}

/// The board at the top of Daru Direv's menu: a star for each milestone, the way to the next one, and the time left.
/// It is made once for each visit, and so marks the visit's start.
class WestWorldMilestoneArea : public Component {
public:
    WestWorldMilestoneArea(WestWorldManager& manager, const WestWorldMilestoneDataSo& westWorldMilestoneSo,
                           MilestoneSo milestoneSo, const EventLogManager& eventLog)
        : manager(manager), westWorldMilestoneSo(westWorldMilestoneSo), milestoneSo(milestoneSo), eventLog(eventLog) {}

    void OnCreate() override;
    void OnEnable() override { SetShowState(); }
    void SetShowState();

    Text* countDownText = nullptr;
    Text* progressText = nullptr;
    Slider* milestoneProgress = nullptr;
    kit::StarRating* milestoneItems = nullptr;
    Image* milestoneIcon = nullptr;

private:
    WestWorldManager& manager;
    const WestWorldMilestoneDataSo& westWorldMilestoneSo;
    MilestoneSo milestoneSo;
    const EventLogManager& eventLog;
    int currentUnfinishMilestoneIndex = 0;  // counted from 1; 0 until the first refresh
};

}  // namespace merrodale
