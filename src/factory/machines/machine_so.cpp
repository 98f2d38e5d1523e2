/*
 * Decides when a machine may be built, builds it, and pays for each finished cycle. Build rules
 * come from the fixed machine tables, prices and speeds from the config, and the built flag and
 * levels from the save, which is read afresh on each call. Building takes the coins, sets the
 * flag, and then informs the log, tutorial, goals and listeners. ZoneMachine asks this class what
 * to show and how fast to run, and reports back when a cycle ends.
 */
#include "factory/machines/machine_so.h"

#include <algorithm>

#include "engine/content/text_table.h"
#include "engine/core/format.h"
#include "factory/machines/machine_data.h"
#include "factory/machines/machine_data_so.h"
#include "factory/machines/machine_level_up_so.h"
#include "factory/machines/machine_tables.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/native/orvane_app_interaction.h"
#include "modes/west_world/west_world_data.h"
#include "progression/boosts/speed_up_data.h"
#include "progression/tutorial/guide_data.h"
#include "progression/tutorial/guide_so.h"

namespace merrodale {
namespace {

// A site is on offer once the machine before it has reached this level.
constexpr int kLevelThatShowsNextArea = 25;

// The goal that counts a kind's products; clippers have none.
const char* ProductionTask(MACHINE_CATEGORY category) {
    switch (category) {
        case MACHINE_CATEGORY::BAGGING: return "produce_bagging";
        case MACHINE_CATEGORY::BOTTLING: return "produce_bottle";
        case MACHINE_CATEGORY::CIGARETTE: return "produce_cigarette";
        case MACHINE_CATEGORY::CLIP: break;
    }
    // Null tells IncrMachineFinishedIncome to raise no goal.
    return nullptr;
}

}  // namespace

MachineSo::MachineSo(GlobalDataManager& globalData, const GlobalConfigDataManager& config, const TextTable& texts,
                     EventLogManager& eventLog, OrvaneAppInteraction& app, const MachineLevelUpSo& machineLevelUpSo,
                     GuideSo& guideSo, Channel<>& balanceUpdatedSE, MachineTypeSE& machineTypeBuildSe,
                     TaskIncrSE& taskIncrSe, GameEffectManagerSE& effectSE)
    : globalData(globalData),
      config(config),
      texts(texts),
      eventLog(eventLog),
      app(app),
      machineLevelUpSo(machineLevelUpSo),
      guideSo(guideSo),
      balanceUpdatedSE(balanceUpdatedSE),
      machineTypeBuildSe(machineTypeBuildSe),
      taskIncrSe(taskIncrSe),
      effectSE(effectSE) {}

bool MachineSo::IsBuilt(MACHINE_TYPE type) const {
    return State(type).IsBuilt;
}

// The game level is tested first, so its message wins when both rules fail: at game level 1,
// BOTTLING_1 reports the level and not the missing CLIP_2. Coins play no part here.
std::pair<bool, std::string> MachineSo::CanBuild(MACHINE_TYPE type) const {
    const auto [lowestGameLevel, prerequisite] = CommonType::BuildRule(type);
    if (globalData.GetGameLevel() < lowestGameLevel) return {false, texts.Translate("machine_tip_16")};
    if (prerequisite && !IsBuilt(*prerequisite)) {
        // The title keys count from 1 and the enum from 0, so BAGGING_1, with value 2, is
        // "machine_title_3".
        const std::string title = texts.Translate(Format("machine_title_{0}", ToInt(*prerequisite) + 1));
        return {false, texts.Translate("machine_tip_17", title)};
    }
    return {true, {}};
}

// Tests only the built flag and the coins. The game level and the prerequisite are left to
// CanBuild, which a caller has to ask separately.
void MachineSo::UnlockArea(MACHINE_TYPE type) {
    if (IsBuilt(type)) return;
    // Comes after the built test, so a repeated call cannot charge twice.
    if (!globalData.StorageDataSo.CoinBalance->TryDecrAmount(config.GetMachineDataSo().At(type).UnlockPrice)) return;

    // Set before any signal goes out, so that listeners calling IsBuilt already see the machine as
    // built.
    State(type).IsBuilt = true;
    balanceUpdatedSE.Raise();
    AnnounceBuild(type);
    if (type == MACHINE_TYPE::BAGGING_2) globalData.StorageDataSo.WestWorldData->IsOpen = true;
    // Raised last, when the tutorial and West World flags that go with this build are already in
    // the save.
    machineTypeBuildSe.Raise(type);
}

// Goes by the saved level of the prerequisite: CLIP_2 is on offer once BAGGING_3 reaches level 25.
// CLIP_1 and BAGGING_1 have no prerequisite and are always on offer.
bool MachineSo::CanShowMachineArea(MACHINE_TYPE type) const {
    const auto prerequisite = CommonType::BuildRule(type).prerequisite;
    return !prerequisite || State(*prerequisite).Level >= kLevelThatShowsNextArea;
}

// Asks whether the price could be paid without spending it. It ignores the prerequisite, so
// ZoneMachine combines it with CanShowMachineArea.
bool MachineSo::CanShowMachineAreaBuildNotice(MACHINE_TYPE type) const {
    return globalData.GetGameLevel() >= CommonType::BuildRule(type).lowestGameLevel &&
           globalData.StorageDataSo.CoinBalance->CanDecrAmount(config.GetMachineDataSo().At(type).UnlockPrice);
}

std::pair<int, int> MachineSo::GetMachineEvolveLevel(MACHINE_TYPE type) const {
    // Finds the first threshold above the speed level, and its index is the look: 24 gives 0, 25
    // gives 1 and 75 gives 3. The huge last threshold stops the index at 3.
    const auto next = std::ranges::upper_bound(machineEvolveLevels, State(type).SpeedLevel);
    const int evolveLevel = static_cast<int>(next - machineEvolveLevels.begin());
    return {evolveLevel, evolveLevel + 1};
}

std::string MachineSo::GetMachineCategory(MACHINE_TYPE type) {
    return EnumName(CommonType::MachineCategory(type));
}

float MachineSo::GetMachineSpeedCoefficient(MACHINE_TYPE type) const {
    const MachineDataSo& table = config.GetMachineDataSo();
    const bool isClipper = CommonType::MachineCategory(type) == MACHINE_CATEGORY::CLIP;
    const auto& speeds = isClipper ? table.MachineClipSpeedCoefficients : table.MachineSpeedCoefficients;
    // Speed levels start at 1, so level 1 reads entry 0. A table speed of 1.5 under a boost of 2
    // runs the timeline at 3.
    return speeds.at(State(type).SpeedLevel - 1) *
           static_cast<float>(globalData.StorageDataSo.SpeedUpData->SpeedCoefficient());
}

void MachineSo::IncrMachineFinishedIncome(MACHINE_TYPE type, glm::vec3 position) {
    // A boost raises the income per second and shortens the duration alike, so it brings more
    // cycles rather than dearer ones: 10 a second for 4 seconds pays 40, and so does 20 a second
    // for 2. Rounding the duration can shift this slightly.
    const double pay = machineLevelUpSo.GetCurrentIncomePerSecondByType(type) *
                       machineLevelUpSo.GetCurrentMachineDurationByType(type) *
                       globalData.GetSuperManagerMachineIncomeIncr();
    // The coins are credited before the balance signal, so listeners read the new sum.
    globalData.StorageDataSo.CoinBalance->IncrAmount(pay);
    effectSE.Raise({GAME_EFFECT_TYPE::REWARD, position, config.GetCoinIcon(), pay});
    balanceUpdatedSE.Raise();
    if (const char* task = ProductionTask(CommonType::MachineCategory(type))) taskIncrSe.Raise({task});
}

MachineStateObject& MachineSo::State(MACHINE_TYPE type) const {
    return globalData.StorageDataSo.MachineData->At(type);
}

// Expects IsBuilt to be set already. The extra steps hang on single machines, and CLIP_1 alone
// raises no unlock goal.
void MachineSo::AnnounceBuild(MACHINE_TYPE type) {
    using enum MACHINE_TYPE;
    eventLog.EventLog(Format(globalData.IsInWestWorld() ? "westworld_machine_{0}_unlock" : "machine_{0}_unlock", type));
    if (type == BAGGING_1) guideSo.CheckGuideBuildMachineBagging1();
    if (type == BAGGING_2) {
        globalData.StorageDataSo.GuideData->CanGuideMachineBagging2 = true;
        app.GameOpenAppRate();
    }
    if (type != CLIP_1) taskIncrSe.Raise({Format("unlock_{0}", CommonType::MachineTaskName(type))});
    if (type == BAGGING_1) eventLog.EventLogConversionEvent("Unlock_packingLine1");
    if (type == BAGGING_2) eventLog.EventLogConversionEvent("Unlock_packingLine2");
}

}  // namespace merrodale
