/*
 * Answers questions that depend on where the player is, and passes gains and spending on to the
 * balances and the task channels. In the west world the bonuses of the town and of the super
 * managers fall back to fixed values, and task progress is not reported. Balance changes go
 * through the methods here so that the matching tasks are counted with them.
 */
#include "infrastructure/global_data_manager.h"

#include "engine/core/numbers.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/native/orvane_app_interaction.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/scene_state.h"
#include "modes/small_town/small_town_data.h"
#include "modes/small_town/small_town_so.h"
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_data_so.h"

namespace merrodale {

namespace {

// Cake and wine count towards this pass task as well as hire cards do.
constexpr char kHireCardTask[] = "get_hirecard_150";

}  // namespace

GlobalDataManager::GlobalDataManager(merrodale::StorageDataSo& storageDataSo, const SceneState& sceneState,
                                     const GlobalConfigDataManager& config, const SmallTownSo& smallTownSo,
                                     OrvaneAppInteraction& app, TaskIncrSE& taskIncrSE, TaskIncrSE& passTaskIncrSE)
    : StorageDataSo(storageDataSo),
      sceneState(sceneState),
      config(config),
      smallTownSo(smallTownSo),
      app(app),
      taskIncrSE(taskIncrSE),
      passTaskIncrSE(passTaskIncrSE) {}

bool GlobalDataManager::IsInWestWorld() const {
    return sceneState.isInWestWorld;
}

std::int64_t GlobalDataManager::GetGameLevel() const {
    return IsInWestWorld() ? kWestWorldGameLevel : StorageDataSo.GameData->RebuildLevel;
}

bool GlobalDataManager::HasSmallTown() const {
    // The west world is tested first, so the town's effects stay off there even when the town is
    // open.
    return !IsInWestWorld() && StorageDataSo.SmallTownData->CheckOpenSmallTown();
}

double GlobalDataManager::GetSmallTownLine1EarningsEffect() const {
    // Without a town the effect is 1, which changes nothing in a product.
    return HasSmallTown() ? smallTownSo.Line1EarningsEffect() : 1;
}

double GlobalDataManager::GetSmallTownLine2EarningsEffect() const {
    return HasSmallTown() ? smallTownSo.Line2EarningsEffect() : 1;
}

double GlobalDataManager::GetSmallTownLine3EarningsEffect() const {
    return HasSmallTown() ? smallTownSo.Line3EarningsEffect() : 1;
}

double GlobalDataManager::GetSmallTownClipSpeedEffect() const {
    return HasSmallTown() ? smallTownSo.ClipSpeedEffect() : 1;
}

double GlobalDataManager::GetSmallTownOfflineRewardEffect() const {
    return HasSmallTown() ? smallTownSo.OfflineRewardEffect() : 1;
}

double GlobalDataManager::GetSmallTownFactoryIncomeEffect() const {
    return HasSmallTown() ? smallTownSo.FactoryIncomeEffect() : 1;
}

double GlobalDataManager::GetSmallTownMachineLevelUpCostEffect() const {
    // From here some effects fall back to 0 instead of 1. A caller that used such a value directly
    // as a factor would get nothing, so the two kinds must not be mixed up.
    return HasSmallTown() ? smallTownSo.MachineLevelUpCostEffect() : 0;
}

double GlobalDataManager::GetSmallTownNormalOrderCoiEarningsEffect() const {
    return HasSmallTown() ? smallTownSo.NormalOrderCoiEarningsEffect() : 0;
}

int GlobalDataManager::GetSmallTownOrderIntervalTimeEffect() const {
    return HasSmallTown() ? smallTownSo.OrderIntervalTimeEffect() : 0;
}

int GlobalDataManager::GetSmallTownOfflineMaxTimesEffect() const {
    return HasSmallTown() ? smallTownSo.OfflineMaxTimesEffect() : 0;
}

double GlobalDataManager::GetSmallTownIncomePerSecond() const {
    return HasSmallTown() ? smallTownSo.GetIncomePerSecond() : 1;
}

const ManagerSuperDataObject& GlobalDataManager::SuperManagerRow(MANAGER_TYPE manager) const {
    // The saved level picks the row directly, so the table needs a row for every level a manager
    // can have.
    return config.GetManagerDataSo().ManagerSuperDataObjects.at(StorageDataSo.ManagerData->At(manager).Level);
}

double GlobalDataManager::GetSuperManagerOfflineIncomeIncr() const {
    // The row is looked up only outside the west world; there the factor is 1 whatever level the
    // manager has.
    return IsInWestWorld() ? 1 : SuperManagerRow(MANAGER_TYPE::MANAGER_SUPER_1).OfflineIncomeIncr;
}

double GlobalDataManager::GetSuperManagerCustomerCashIncr() const {
    return IsInWestWorld() ? 1 : SuperManagerRow(MANAGER_TYPE::MANAGER_SUPER_2).CustomerCashIncr;
}

double GlobalDataManager::GetSuperManagerCakeAndWeedIncr() const {
    return IsInWestWorld() ? 0 : SuperManagerRow(MANAGER_TYPE::MANAGER_SUPER_3).CakeAndWeedIncr;
}

double GlobalDataManager::GetSuperManagerMachineIncomeIncr() const {
    return IsInWestWorld() ? 1 : SuperManagerRow(MANAGER_TYPE::MANAGER_SUPER_4).MachineIncomeIncr;
}

void GlobalDataManager::IncrHireCardBalance(double count) {
    StorageDataSo.HireCardBalance->IncrAmount(count);
    // The balance takes the exact count while the task takes a whole number: 2.4 cards add 2.4 to
    // the balance and 2 to the task.
    IncrPassTask(kHireCardTask, RoundToInt(count));
}

void GlobalDataManager::IncrCakeBalance(double count) {
    StorageDataSo.WeedCakeBalance->IncrAmount(count);
    // One gain of cake moves two kinds of progress: the pass task shared with hire cards, and a
    // mission of its own.
    IncrPassTask(kHireCardTask, RoundToInt(count));
    IncrMission("cake_collect", count);
}

void GlobalDataManager::IncrWineBalance(double count) {
    StorageDataSo.WeedWineBalance->IncrAmount(count);
    IncrPassTask(kHireCardTask, RoundToInt(count));
    IncrMission("wine_collect", count);
}

void GlobalDataManager::IncrSmallTownBalance(double count) {
    // The balance takes no loss, and the goal, whose saved count is never negative, counts none either.
    if (count <= 0) return;
    StorageDataSo.SmallTownBalance->IncrAmount(count);
    IncrPassTask("earn_small_town_coin", RoundToInt(count));
}

bool GlobalDataManager::TryDecrDiamondAmount(double count) {
    // The payment comes first, and a refused one returns here, so only diamonds really spent count
    // towards the task.
    if (!StorageDataSo.DiamondBalance->TryDecrAmount(count)) return false;
    IncrPassTask("cost_diamond", RoundToInt(count));
    return true;
}

void GlobalDataManager::IncrPassTask(const std::string& taskType, int count) {
    // Only the progress is held back in the west world; the callers have already changed the
    // balance by then.
    if (!IsInWestWorld()) passTaskIncrSE.Raise({taskType, count});
}

void GlobalDataManager::IncrMission(const std::string& taskType, double count) {
    // A count too large for the integer is held at its limit instead of overflowing.
    if (!IsInWestWorld()) taskIncrSE.Raise({taskType, SaturatingCast(count)});
}

void GlobalDataManager::GameVibrator(std::int64_t duration) {
    // The setting is looked up at each call, so a change to it takes effect with the next
    // vibration.
    if (StorageDataSo.SettingData.At(SETTING_TYPE::VIBRATION)) app.GameVibrator(duration);
}

OrderedMap<std::string, int>& GlobalDataManager::PackageBoxIds() const {
    // Hands out the saved map itself, so changes made through it change the save's data.
    return StorageDataSo.GameData->PackageBoxIds;
}

// Takes a box as well as naming it: each call uses up one. The last entry with a count of at least
// 1 wins. With a: 2, b: 1 and c: 0 the first call returns b and removes its entry, and the next
// returns a and leaves it at 1. With nothing to take, the result is empty and the map is
// unchanged.
std::string GlobalDataManager::GetCurrentBoxId() {
    std::string boxId;
    for (const auto& [id, count] : PackageBoxIds()) {
        if (count >= 1) boxId = id;
    }
    // The entry is erased after the loop, since removing it inside would disturb the iteration.
    // Its count never stays at 0 through this method.
    if (!boxId.empty() && --PackageBoxIds().At(boxId) == 0) PackageBoxIds().Erase(boxId);
    return boxId;
}

}  // namespace merrodale
