#pragma once

#include "infrastructure/channels/task_channel.h"
#include "services/developer/balance_cheats.h"

namespace merrodale {

class GlobalDataManager;
class GuideSo;
class PassSystemManager;

/// The long cheat panel: balances, goals, the workshop, the tutorial, the speed of production and the battle pass.
class GameTestSetting : public BalanceCheats {
public:
    GameTestSetting(const DebugBuild& debugBuild, GlobalDataManager& globalData, GuideSo& guideSo,
                    PassSystemManager& pass, Channel<>& balanceUpdatedSE, TaskIncrSE& taskIncrSE, Channel<>& speedUpSE);

    void ClearMoney();
    void ClearDiamond();
    void OnTaskIncrNormalOrder();
    void OnTaskIncrCarnivalOrder();
    void OnWeedProductIncr();
    void OnWeedCakeIncr();
    void OnWeedWineIncr();
    /// All of it but the small town's steps.
    void OnCompleteGuide();
    void OnChangeSpeed(int speedCoff);
    void ClearPass();

private:
    GlobalDataManager& globalData;
    GuideSo& guideSo;
    PassSystemManager& pass;
    TaskIncrSE& taskIncrSE;
    Channel<>& speedUpSE;
};

}  // namespace merrodale
