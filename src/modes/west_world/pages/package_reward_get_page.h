#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace merrodale {

class BoxRewardSo;
class DialogShow;
class GlobalDataManager;
class ManagerSo;
class PackageRewardItem;
class RewardDataSo;
class RewardSendSo;

/// Grants what its opener left in GlobalDataManager::PackageRewardIds, a bought package or the milestones reached, with
/// in Daru Direv the packages held for it, and shows a card for each kind of reward. The boxes among them are opened by
/// the next page. It is built anew for each opening.
class PackageRewardGetPage : public Component {
public:
    struct Links {
        GlobalDataManager& globalData;
        const RewardDataSo& rewardDataSo;
        const ManagerSo& managerSo;
        RewardSendSo& rewardSendSo;
        BoxRewardSo& boxRewardSo;
    };

    explicit PackageRewardGetPage(Links links) : links(links) {}

    void OnStart() override;
    void OnClickContinueBtn();

    DialogShow* dialogShow = nullptr;
    Node* continueBtn = nullptr;
    Node* startPos = nullptr;    // the grid in which the cards are made
    Node* rewardRoot = nullptr;  // the height to which its first row rises
    std::function<PackageRewardItem&(Node& parent)> packageRewardItemTemplate;

private:
    void CalculateAllReward();
    void AddShowRewards(const std::string& type, double amount);
    void SendAllReward() const;
    Task<> ShowRewardAnim();
    /// A new card, still transparent.
    Node& InitRewardItem(const std::string& type, double amount) const;

    Links links;
    std::vector<std::string> heldIds;  // GameData::HeldWestWorldPackages, granted here
    OrderedMap<std::string, double> allShowRewards;
};

}  // namespace merrodale
