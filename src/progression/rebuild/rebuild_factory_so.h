#pragma once

#include "engine/core/channel.h"
#include "infrastructure/channels/task_channel.h"

namespace merrodale {

class GlobalConfigDataManager;
class GlobalDataManager;
class RewardSendSo;
struct RebuildFactoryDataObject;

/// The rebuild: the player gives up the factory, and a price, for the next factory level and its income factor.
class RebuildFactorySo {
public:
    RebuildFactorySo(GlobalDataManager& globalData, const GlobalConfigDataManager& config, RewardSendSo& rewardSendSo,
                     TaskIncrSE& taskIncrSE, Channel<>& rebuildFactorySE);

    /// The price of the next level; null at the last level and in Daru Direv.
    const RebuildFactoryDataObject* NextRebuild() const;
    bool CanRebuild() const;
    /// Pays, grants the new factory's box, starts the factory over, saves all of that at once and asks for the reload,
    /// which opens the box page; or changes nothing and returns false.
    bool OnStartRebuild();

private:
    void HandleReloadFactoryTask(int level) const;

    GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    RewardSendSo& rewardSendSo;
    TaskIncrSE& taskIncrSE;
    Channel<>& rebuildFactorySE;
};

}  // namespace merrodale
