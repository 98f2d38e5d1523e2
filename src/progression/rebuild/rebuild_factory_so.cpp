#include "progression/rebuild/rebuild_factory_so.h"

#include "commerce/rewards/reward_send_so.h"
#include "engine/core/format.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "progression/rebuild/rebuild_factory_data.h"
#include "progression/rebuild/rebuild_factory_data_so.h"

namespace merrodale {

namespace {

constexpr int kLastLevelWithMission = 9;

}  // namespace

RebuildFactorySo::RebuildFactorySo(GlobalDataManager& globalData, const GlobalConfigDataManager& config,
                                   RewardSendSo& rewardSendSo, TaskIncrSE& taskIncrSE, Channel<>& rebuildFactorySE)
    : globalData(globalData),
      config(config),
      rewardSendSo(rewardSendSo),
      taskIncrSE(taskIncrSE),
      rebuildFactorySE(rebuildFactorySE) {}

const RebuildFactoryDataObject* RebuildFactorySo::NextRebuild() const {
    const auto& rows = config.GetRebuildFactoryDataSo().RebuildFactoryDataObjects;
    const auto level = static_cast<std::size_t>(globalData.GetGameLevel());
    return level < rows.size() ? &rows[level] : nullptr;
}

bool RebuildFactorySo::CanRebuild() const {
    const RebuildFactoryDataObject* price = NextRebuild();
    const StorageDataSo& storage = globalData.StorageDataSo;
    return price != nullptr && storage.CoinBalance->CanDecrAmount(price->RebuildCoins) &&
           storage.BuildingCardBalance->CanDecrAmount(price->RebuildBuilds);
}

bool RebuildFactorySo::OnStartRebuild() {
    if (!CanRebuild()) return false;
    StorageDataSo& storage = globalData.StorageDataSo;
    const RebuildFactoryDataObject& price = *NextRebuild();
    storage.CoinBalance->DecrAmount(price.RebuildCoins);
    storage.BuildingCardBalance->DecrAmount(price.RebuildBuilds);

    const auto level = static_cast<int>(++storage.GameData->RebuildLevel);
    storage.RebuildFactoryData->MoveTo(level);
    HandleReloadFactoryTask(level);
    // The box is drawn for the new factory's records, and joins the saved line in the reset's save, so that no file
    // holds the new factory without it. Its page waits for the new factory's scenes, which the reload releases it to.
    rewardSendSo.HoldBoxPage();
    storage.ResetUserData([this] { rewardSendSo.OnSendReward(CommonType::REWARD_BOX_ID_PREMIUM); });
    rebuildFactorySE.Raise();
    return true;
}

// Before the reset saves: a level is reached only once, so a count lost in the reload could never be made up.
void RebuildFactorySo::HandleReloadFactoryTask(int level) const {
    if (level <= kLastLevelWithMission) taskIncrSE.Raise({Format("reconstruction_{0}", level)});
}

}  // namespace merrodale
