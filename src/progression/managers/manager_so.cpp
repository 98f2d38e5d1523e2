/*
 * Decides whether a manager can be hired or levelled, takes the payment and announces the result.
 * Levels, cards and balances live in the stored data, and costs and effects in the configured
 * tables, so queries look them up at the manager's present level. In this class LevelUp alone
 * raises a level: LevelUpWithDiamonds tops up the missing cards and then goes through it. Both act
 * on the type they are given, not on CurrentActiveManagerType.
 */
#include "progression/managers/manager_so.h"

#include <algorithm>

#include "engine/content/text_table.h"
#include "factory/figures/dressed.h"
#include "factory/machines/machine_data.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "modes/festival/festival_data.h"
#include "progression/managers/manager_data.h"

namespace merrodale {

using enum MANAGER_TYPE;

namespace {

constexpr int kLastLevelWithMission = 4;

/// The rebuilds that a sale manager waits for.
int RebuildsNeededBy(MANAGER_TYPE saleManager) {
    // The first sale manager is the exception, as its distance of 0 would ask for no rebuild. For
    // the others the distance is the answer, so a manager two values after MANAGER_SALE_1 waits
    // for 2.
    return saleManager == MANAGER_SALE_1 ? 1 : ToInt(saleManager) - ToInt(MANAGER_SALE_1);
}

}  // namespace

// Tests the groups from the highest first value down, so the enum must keep the order production,
// driver, sale, festival, super. A type added in between falls into the group that starts below
// it.
ManagerGroup GroupOf(MANAGER_TYPE type) {
    if (type >= MANAGER_SUPER_1) return ManagerGroup::Super;
    if (type >= MANAGER_WORKSHOP_1) return ManagerGroup::Festival;
    if (type >= MANAGER_SALE_1) return ManagerGroup::Sale;
    return type >= MANAGER_DIVER_1 ? ManagerGroup::Driver : ManagerGroup::Production;
}

ManagerSo::ManagerSo(GlobalDataManager& globalData, const GlobalConfigDataManager& config, const TextTable& texts,
                     EventLogManager& eventLog, TaskIncrSE& taskIncrSE, Channel<>& balanceUpdatedSE,
                     Channel<>& managerLevelUpSE, Channel<>& zoneVehicleUpdatedSE)
    : globalData(globalData),
      config(config),
      texts(texts),
      eventLog(eventLog),
      taskIncrSE(taskIncrSE),
      balanceUpdatedSE(balanceUpdatedSE),
      managerLevelUpSE(managerLevelUpSE),
      zoneVehicleUpdatedSE(zoneVehicleUpdatedSE) {}

// The reference leads into the stored data, so LevelUp changes the saved level and cards directly
// through it.
ManagerStateObject& ManagerSo::State(MANAGER_TYPE type) const {
    return globalData.StorageDataSo.ManagerData->At(type);
}

const ManagerDataSo& ManagerSo::Tables() const {
    return config.GetManagerDataSo();
}

// The row at the present level holds the price of the next one: at level 0, row 0 is the price of
// hiring. Drivers share the production table. GetProgress asks at full level too, so each table
// needs a row for that level as well.
const ManagerLevelCost& ManagerSo::GetLevelUpNeed(MANAGER_TYPE type) const {
    const int level = State(type).Level;
    switch (GroupOf(type)) {
        case ManagerGroup::Super: return Tables().ManagerSuperDataObjects.at(level);
        case ManagerGroup::Festival: return Tables().ManagerFestivalDataObjects.at(level);
        case ManagerGroup::Sale: return Tables().ManagerSaleDataObjects.at(level);
        default: return Tables().ManagerProductionObjects.at(level);
    }
}

bool ManagerSo::IsMaxLevel(MANAGER_TYPE type) const {
    return State(type).IsFullLevel();
}

bool ManagerSo::CanLevelUp(MANAGER_TYPE type) const {
    // Full level is ruled out before any price is compared, so the row at that level is never
    // charged.
    if (IsMaxLevel(type)) return false;
    const ManagerLevelCost& need = GetLevelUpNeed(type);
    return State(type).SummonCardCount >= need.LevelUpSummonCardCost &&
           globalData.StorageDataSo.HireCardBalance->CanDecrAmount(static_cast<double>(need.LevelUpHireCardCost));
}

bool ManagerSo::CanLevelUpAny(ManagerGroup group) const {
    return std::ranges::any_of(EnumValues<MANAGER_TYPE>(),
                               [&](MANAGER_TYPE type) { return GroupOf(type) == group && CanLevelUp(type); });
}

bool ManagerSo::LevelUp(MANAGER_TYPE type) {
    if (!CanLevelUp(type)) return false;
    // Fetched before the level rises, since the same call afterwards would find the next row.
    const ManagerLevelCost& need = GetLevelUpNeed(type);
    ManagerStateObject& state = State(type);
    globalData.StorageDataSo.HireCardBalance->DecrAmount(static_cast<double>(need.LevelUpHireCardCost));
    state.SummonCardCount -= need.LevelUpSummonCardCost;
    // The level is raised before anyone is told, and levelChanged goes out from here ahead of the
    // channels below, so figures derived from the level can be brought up to date before the pages
    // redraw.
    AfterLevelUpHandle(type, ++state.Level);
    globalData.IncrPassTask("level_up_manager");

    balanceUpdatedSE.Raise();
    managerLevelUpSE.Raise();
    if (GroupOf(type) == ManagerGroup::Driver || type == MANAGER_WORKSHOP_4) zoneVehicleUpdatedSE.Raise();
    if (GroupOf(type) == ManagerGroup::Super) eventLog.EventLog("level_up_" + EnumName(type));
    return true;
}

void ManagerSo::AfterLevelUpHandle(MANAGER_TYPE type, int level) {
    eventLog.EventLog(
        Format(globalData.IsInWestWorld() ? "westworld_manager_{0}_upgrade" : "manager_{0}_upgrade", type),
        {{"level", level}});
    // Hiring raises hire_manager1 and reaching level 4 raises hire_manager4. Higher levels raise
    // no task.
    if (level <= kLastLevelWithMission) taskIncrSE.Raise({Format("hire_manager{0}", level)});
    levelChanged.Raise(type);
}

StaffProgress ManagerSo::GetProgress(MANAGER_TYPE type) const {
    const ManagerStateObject& state = State(type);
    const ManagerLevelCost& need = GetLevelUpNeed(type);
    return {.tag = CommonType::MANAGER_TAG_MAP(type),
            .level = static_cast<int>(state.Level),
            .isFullLevel = state.IsFullLevel(),
            .canLevelUp = CanLevelUp(type),
            .summonCards = state.SummonCardCount,
            .summonCardCost = need.LevelUpSummonCardCost,
            .hireCardCost = need.LevelUpHireCardCost};
}

StaffShortfall ManagerSo::GetShortfall(MANAGER_TYPE type) const {
    StaffProgress progress = GetProgress(type);
    // A super manager's own cards are not for sale.
    if (GroupOf(type) == ManagerGroup::Super) progress.summonCardCost = 0;
    return {progress, globalData.StorageDataSo.HireCardBalance->Amount};
}

bool ManagerSo::LevelUpWithDiamonds(MANAGER_TYPE type) {
    // Each refusal, from here to the diamond payment, comes before anything is changed.
    if (IsMaxLevel(type)) return false;
    const StaffShortfall missing = GetShortfall(type);
    ManagerStateObject& state = State(type);
    // Stops a super manager who is short of its own cards, because the shortfall leaves those out.
    // With 3 cards of 5 needed the sum is 3 + 0, which is below 5, and no diamonds are spent.
    if (state.SummonCardCount + missing.summonCards < GetLevelUpNeed(type).LevelUpSummonCardCost) return false;
    if (!globalData.TryDecrDiamondAmount(missing.diamonds)) return false;
    state.SummonCardCount += missing.summonCards;
    // The bought cards are credited first and LevelUp then charges the full price. With 20 hire
    // cards and a price of 50, 30 are added, and LevelUp takes the balance from 50 to 0.
    globalData.IncrHireCardBalance(missing.hireCards);
    const bool isLevelledUp = LevelUp(type);
    // The exchange page saves nothing as it closes: the diamonds are kept with the cards and the level they bought.
    globalData.StorageDataSo.SaveByTheFrameEnd();
    return isLevelledUp;
}

ManagerUnlock ManagerSo::CheckIsUnlock(MANAGER_TYPE type) const {
    const StorageDataSo& storage = globalData.StorageDataSo;
    const auto onceBuilt = [&](MACHINE_TYPE machine) {
        // The title keys count from 1 and the enum from 0, so the machine with value 0 is named by
        // machine_title_1.
        const std::string title = texts.Translate(Format("machine_title_{0}", ToInt(machine) + 1));
        return ManagerUnlock{storage.MachineData->At(machine).IsBuilt, texts.Translate("machine_tip_17", title)};
    };

    // A level or a single card opens any manager, whatever its group asks for. The first driver is
    // open from the start.
    if (State(type).Level > 0 || State(type).SummonCardCount > 0 || type == MANAGER_DIVER_1) return {true, {}};
    // These two wait for a machine instead of following their group, so they must be caught before
    // the switch.
    if (type == MANAGER_DIVER_2 || type == MANAGER_SALE_2) return onceBuilt(MACHINE_TYPE::BAGGING_1);
    switch (GroupOf(type)) {
        case ManagerGroup::Production: return onceBuilt(static_cast<MACHINE_TYPE>(type));
        case ManagerGroup::Sale:
            return {globalData.GetGameLevel() >= RebuildsNeededBy(type), texts.Translate("machine_tip_16")};
        case ManagerGroup::Festival: return {storage.FestivalData->FestivalStageStateObject->IsStageDone(), {}};
        // A super manager opens only through the level or card test above. The tips count from 1,
        // so MANAGER_SUPER_1 reads manager_tip_super_lock_tip_1.
        default:
            return {false, texts.Translate(
                               Format("manager_tip_super_lock_tip_{0}", ToInt(type) - ToInt(MANAGER_SUPER_1) + 1))};
    }
}

std::string ManagerSo::GetModel(MANAGER_TYPE type) const {
    return Dressed("figures/" + EnumName(type), globalData.IsInWestWorld());
}

// One row carries both the effect at a level and the price of the next. An unhired manager reads
// row 0, so that row has to hold the figures that apply without the manager.
const ManagerSaleDataObject& ManagerSo::SaleRow(MANAGER_TYPE type) const {
    return Tables().ManagerSaleDataObjects.at(State(type).Level);
}

// The five sale managers share one table, and each getter pairs a column with its own manager's
// level. With the first at level 3 and the second unhired, this reads row 3 while the next getter
// reads row 0.
double ManagerSo::GetLevelManagerSaleCustomerPurchaseTimeReduce() const {
    return SaleRow(MANAGER_SALE_1).CustomerPurchaseTimeContraction;
}

double ManagerSo::GetLevelManagerSaleHireCardRewardIncrRatio() const {
    return SaleRow(MANAGER_SALE_2).HireCardRewardIncrRatio;
}

double ManagerSo::GetLevelManagerSaleCustomerIntervalRatio() const {
    return SaleRow(MANAGER_SALE_3).CustomerIntervalRatio;
}

double ManagerSo::GetLevelManagerSaleOrderMoneyIncrRatio() const {
    return SaleRow(MANAGER_SALE_4).OrderMoneyIncrRatio;
}

double ManagerSo::GetLevelManagerSaleOrderCapacityIncrRatio() const {
    return SaleRow(MANAGER_SALE_5).OrderCapacityIncrRatio;
}

}  // namespace merrodale
