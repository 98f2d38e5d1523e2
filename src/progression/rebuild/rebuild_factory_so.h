#pragma once

#include "engine/core/channel.h"
#include "infrastructure/channels/task_channel.h"

namespace merrodale {

class GlobalConfigDataManager;
class GlobalDataManager;
struct RebuildFactoryDataObject;

/// The rebuild: the player gives up the factory, and a price, for the next factory level and its income factor.
class RebuildFactorySo {
public:
    RebuildFactorySo(GlobalDataManager& globalData, const GlobalConfigDataManager& config, TaskIncrSE& taskIncrSE,
                     Channel<>& rebuildFactorySE);

    /// The price of the next level; null at the last level and in Daru Direv.
    const RebuildFactoryDataObject* NextRebuild() const;
    bool CanRebuild() const;
    /// Pays, starts the factory over, saves and asks for the reload; or changes nothing and returns false.
    bool OnStartRebuild();

private:
    void HandleReloadFactoryTask(int level) const;

    GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    TaskIncrSE& taskIncrSE;
    Channel<>& rebuildFactorySE;
};

}  // namespace merrodale
