/*
 * Adds the long panel's own cheats to the shared balance ones. Each handler acts at once on the
 * saved records, or through the manager that owns the matter, and some then raise a channel to
 * announce it. Handlers that use SetBalance rely on its debug check; the others must call MayCheat
 * themselves before touching anything.
 */
#include "services/developer/game_test_setting.h"

#include "factory/stores/zone_store_data.h"
#include "infrastructure/global_data_manager.h"
#include "modes/festival/festival_data.h"
#include "progression/boosts/speed_up_data.h"
#include "progression/pass/pass_system_manager.h"
#include "progression/tutorial/guide_data.h"
#include "progression/tutorial/guide_so.h"

namespace merrodale {
namespace {

constexpr int kWorkshopStep = 5;

}  // namespace

// The base is built before the members, so globalData in its arguments is the constructor's
// parameter, not the field of the same name.
GameTestSetting::GameTestSetting(const DebugBuild& debugBuild, GlobalDataManager& globalData, GuideSo& guideSo,
                                 PassSystemManager& pass, Channel<>& balanceUpdatedSE, TaskIncrSE& taskIncrSE,
                                 Channel<>& speedUpSE)
    : BalanceCheats(debugBuild, globalData.StorageDataSo, balanceUpdatedSE),
      globalData(globalData),
      guideSo(guideSo),
      pass(pass),
      taskIncrSE(taskIncrSE),
      speedUpSE(speedUpSE) {}

void GameTestSetting::ClearMoney() {
    // Raises the balance channel even when the amount was already zero.
    SetBalance(*storage.CoinBalance, 0);
}

void GameTestSetting::ClearDiamond() {
    SetBalance(*storage.DiamondBalance, 0);
}

void GameTestSetting::OnTaskIncrNormalOrder() {
    if (MayCheat()) taskIncrSE.Raise({"complete_order"});
}

void GameTestSetting::OnTaskIncrCarnivalOrder() {
    if (!MayCheat()) return;
    // The saved count goes up before the event, so whoever handles the event sees the order
    // included.
    ++storage.FestivalData->FestivalOrderCompletedCount;
    taskIncrSE.Raise({"carnival_order"});
}

void GameTestSetting::OnWeedProductIncr() {
    if (!MayCheat()) return;
    for (int unit = 0; unit < kWorkshopStep; ++unit) {
        // Each call asks for one unit, so the step takes five calls.
        storage.ZoneStoreData->At(ZONE_STORE_TYPE::ZONE_STORE_WORKSHOP_WEED).TryIncrAmount();
    }
}

void GameTestSetting::OnWeedCakeIncr() {
    if (MayCheat()) globalData.IncrCakeBalance(kWorkshopStep);
}

void GameTestSetting::OnWeedWineIncr() {
    if (MayCheat()) globalData.IncrWineBalance(kWorkshopStep);
}

void GameTestSetting::OnCompleteGuide() {
    if (!MayCheat()) return;
    GuideData& guide = *storage.GuideData;
    // Skipping the steps does not replace the rest: the lock and the flags below are set
    // separately.
    guideSo.SkipSteps(GUIDE_STEP::STEP_BAGGING_2);
    guideSo.IsLocked = false;
    // The list holds addresses so that the loop writes into the saved guide; a list of plain
    // values would change only copies. A new flag must be added here to be covered.
    for (bool* flag :
         {&guide.CanGuideMachine0, &guide.CanShowMenuMain, &guide.CanGuideMachineClip, &guide.CanGuidePlanter,
          &guide.CanGuideVip, &guide.CanGuideMachineBagging, &guide.CanGuideOrder0, &guide.CanGuideOrder2,
          &guide.CanGuideManager0, &guide.CanGuideRebuild0, &guide.CanGuideFestival0, &guide.CanGuideFestival4}) {
        *flag = true;
    }
}

void GameTestSetting::OnChangeSpeed(int speedCoff) {
    if (!MayCheat()) return;
    // The coefficient is replaced, not multiplied: 5 followed by 2 gives 2, and choosing 1 ends
    // the speed-up set here. It is stored before the event so that listeners find the new value.
    storage.SpeedUpData->BaseSpeedCoefficient = speedCoff;
    speedUpSE.Raise();
}

void GameTestSetting::ClearPass() {
    if (MayCheat()) pass.StartPassTask(true);
}

}  // namespace merrodale
