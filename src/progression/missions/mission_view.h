#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "progression/missions/task_system_so.h"

namespace merrodale {

class BoxTable;
class Text;
struct RewardObject;

/// What a view of a mission needs to show it and to collect it.
struct MissionLinks {
    TaskSystemSo& taskSystemSo;
    const RewardSendSo& rewardSendSo;
    const GlobalConfigDataManager& config;
    const GlobalDataManager& globalData;
    const BoxTable& boxes;
};

/// The part that the page's rows and the menus' chips share: one mission, its texts and its reward.
class MissionView : public Component {
public:
    explicit MissionView(MissionLinks links) : links(links) {}

    Text* textTaskDesc = nullptr;
    Text* textTaskProgress = nullptr;

protected:
    void Show(const TaskSystemObject& mission, std::int64_t shownCount);
    /// Pays the mission on show, if it is finished, and flies its reward out of `source`.
    void Receive(Node& source);
    const RewardObject& FirstReward() const;
    std::string RewardSprite() const;

    MissionLinks links;

private:
    std::optional<TaskSystemObject> taskSystemObject;
};

}  // namespace merrodale
