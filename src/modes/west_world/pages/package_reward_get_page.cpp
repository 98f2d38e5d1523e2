#include "modes/west_world/pages/package_reward_get_page.h"

#include <algorithm>
#include <utility>

#include "commerce/rewards/box_reward_so.h"
#include "commerce/rewards/reward_data_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "modes/west_world/pages/package_reward_item.h"
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_so.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

using namespace CommonType;

namespace {

constexpr float stepWait = 0.06f;
constexpr float showTime = 0.8f;

void ShowRewardItem(Node& card, float moveDis) {
    Tween::LocalMoveY(card, moveDis, showTime).SetEase(Ease::OutBack);
    Tween::Fade(card, 1, showTime).SetEase(Ease::OutBack);
    Tween::Scale(card, 1, showTime + 0.2f).SetEase(Ease::OutBack);
}

}  // namespace

void PackageRewardGetPage::OnStart() {
    // In Daru Direv the packages held for this visit come too, whoever opened the page.
    if (links.globalData.IsInWestWorld()) heldIds = links.globalData.StorageDataSo.GameData->HeldWestWorldPackages;
    CalculateAllReward();
    SendAllReward();
    ShowRewardAnim();
}

/// The boxes join their saved line here, so that the save which records the grant holds them too.
void PackageRewardGetPage::CalculateAllReward() {
    for (const auto* ids : {&links.globalData.PackageRewardIds, &heldIds}) {
        for (const std::string& id : *ids) {
            for (const auto& [type, amount] : links.rewardSendSo.GetRewardAmount(id)) {
                if (type != REWARD_BOX) {
                    AddShowRewards(type, amount);
                } else if (const std::string boxId = links.rewardDataSo.GetBoxRewardId(id); !boxId.empty()) {
                    links.globalData.PackageBoxIds().FindOrAdd(boxId) +=
                        links.rewardDataSo.GetBoxRewardCount(id, boxId);
                } else {
                    LogWarning("{} boxId is empty", id);
                }
            }
        }
    }
}

void PackageRewardGetPage::AddShowRewards(const std::string& type, double amount) {
    const auto manager = ParseEnum<MANAGER_TYPE>(type);
    if (manager && links.managerSo.State(*manager).IsFullLevel()) {
        allShowRewards.FindOrAdd(REWARD_DIAMOND) +=
            BoxRewardSo::Compensation({*manager, SaturatingCast(amount), false});
    } else if (manager || type == REWARD_COIN || type == REWARD_DIAMOND || type == REWARD_HIRE_CARD) {
        allShowRewards.FindOrAdd(type) += amount;
    }
}

/// The boxes are drawn, and each held package leaves its list, in the save that records the grant: the one at the end
/// of this frame, which a bought package's confirmation to the store waits for.
void PackageRewardGetPage::SendAllReward() const {
    for (const std::string& id : std::exchange(links.globalData.PackageRewardIds, {})) {
        links.rewardSendSo.OnSendRewardWithoutBox(id);
    }
    std::vector<std::string>& held = links.globalData.StorageDataSo.GameData->HeldWestWorldPackages;
    for (const std::string& id : heldIds) {
        if (const auto found = std::ranges::find(held, id); found != held.end()) held.erase(found);
        links.rewardSendSo.OnSendRewardWithoutBox(id);
    }
    links.boxRewardSo.QueuePackageBoxes();
    links.globalData.StorageDataSo.SaveByTheFrameEnd();
}

Task<> PackageRewardGetPage::ShowRewardAnim() {
    // Up to three cards stand in one row, and four in a square.
    const int count = static_cast<int>(allShowRewards.size());
    Widget::Of(*startPos).columns = count == 4 ? 2 : std::clamp(count, 1, 3);

    co_await Delay(stepWait);
    std::vector<Node*> cards;
    for (const auto& [type, amount] : allShowRewards) {
        cards.push_back(&InitRewardItem(type, amount));
        co_await Delay(stepWait);
    }

    const float moveDis = cards.empty() ? 0 : OffsetToReach(*cards.front(), CanvasPositionOf(*rewardRoot)).y;
    for (Node* card : cards) {
        ShowRewardItem(*card, moveDis);
        co_await Delay(stepWait);
    }
    continueBtn->SetActive(true);
}

Node& PackageRewardGetPage::InitRewardItem(const std::string& type, double amount) const {
    PackageRewardItem& item = packageRewardItemTemplate(*startPos);
    item.Init(type, amount);
    item.GetNode().SetOpacity(0);
    item.GetNode().SetLocalScale(0.8f);
    return item.GetNode();
}

void PackageRewardGetPage::OnClickContinueBtn() {
    dialogShow->OnClose();
    links.rewardSendSo.ShowPackageBoxes();
}

}  // namespace merrodale
