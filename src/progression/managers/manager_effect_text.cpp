/*
 * Words a manager's effect from the level tables, as a short line for a card or in full with the
 * next level's figures. Both functions read the level from ManagerSo, have Figures turn that row
 * into text and put the result into a pattern, mostly a translated one. The short line of a
 * manager who drives a vehicle differs: it tells whether automation is on. Nothing is stored
 * between calls.
 */
#include "progression/managers/manager_effect_text.h"

#include <array>
#include <functional>

#include "engine/content/text_table.h"
#include "engine/core/numbers.h"
#include "infrastructure/helpers/number_text.h"
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_so.h"

namespace merrodale {

using enum MANAGER_TYPE;

namespace {

constexpr char kTeal[] = "#04E8DB";
constexpr char kRed[] = "#EA0048";
constexpr int kFirstSaleTip = 26;

// In the order of the sale managers, whose distance from MANAGER_SALE_1 is the index: distance 2
// picks CustomerIntervalRatio. A new sale manager needs a column here, or at() throws.
constexpr std::array kSaleColumns{
    &ManagerSaleDataObject::CustomerPurchaseTimeContraction, &ManagerSaleDataObject::HireCardRewardIncrRatio,
    &ManagerSaleDataObject::CustomerIntervalRatio, &ManagerSaleDataObject::OrderMoneyIncrRatio,
    &ManagerSaleDataObject::OrderCapacityIncrRatio};

// Rounding to two decimals also removes binary residue: 0.07 times 100 is slightly more than 7 in
// a double, and gives 7.
std::string Percent(double share) {
    return NumberText(RoundHalfEven(100 * share, 2));
}

// MANAGER_WORKSHOP_4 is outside the Driver group but has a vehicle, so it is named apart.
bool DrivesAVehicle(MANAGER_TYPE type) {
    return GroupOf(type) == ManagerGroup::Driver || type == MANAGER_WORKSHOP_4;
}

/// A manager's figures at a level, as text and in the order of the placeholders that take them.
std::vector<std::string> Figures(const ManagerDataSo& tables, MANAGER_TYPE type, int level) {
    // These three rows are read for any type, so a level missing from one table throws even for
    // managers who don't use it.
    const ManagerProductionDataObject& production = tables.ManagerProductionObjects.at(level);
    const ManagerFestivalDataObject& festival = tables.ManagerFestivalDataObjects.at(level);
    const ManagerSuperDataObject& super = tables.ManagerSuperDataObjects.at(level);
    if (GroupOf(type) == ManagerGroup::Production) return {NumberText(production.IncomeRatio)};
    if (GroupOf(type) == ManagerGroup::Sale) {
        return {Percent(tables.ManagerSaleDataObjects.at(level).*kSaleColumns.at(ToInt(type) - ToInt(MANAGER_SALE_1)))};
    }
    switch (type) {
        case MANAGER_DIVER_1: return {NumberText(production.Drive1Capacity), ToShortString(production.Drive1Speed)};
        case MANAGER_DIVER_2: return {NumberText(production.Drive2Capacity), ToShortString(production.Drive2Speed)};
        case MANAGER_WORKSHOP_1: return {Percent(festival.FestivalOrderIncrRatio)};
        case MANAGER_WORKSHOP_2: return {NumberText(festival.FestivalBuildSpeedIncrRatio)};
        case MANAGER_WORKSHOP_3: return {Percent(festival.FestivalBuildMaterialDecrRatio)};
        case MANAGER_WORKSHOP_4:
            return {NumberText(festival.FestivalVehicleCapacity), NumberText(festival.FestivalVehicleSpeedIncrRatio)};
        case MANAGER_WORKSHOP_5:
            return {NumberText(festival.FestivalWeedProductCapacity), NumberText(festival.FestivalWeedCakeCapacity),
                    NumberText(festival.FestivalWeedWineCapacity)};
        case MANAGER_SUPER_1: return {NumberText(super.OfflineIncomeIncr)};
        case MANAGER_SUPER_2: return {NumberText(super.CustomerCashIncr)};
        case MANAGER_SUPER_3: return {NumberText(super.CakeAndWeedIncr, "p0")};
        case MANAGER_SUPER_4: return {Percent(super.MachineIncomeIncr)};
        // Managers such as MANAGER_SUPER_5 have no figures here; both callers return an empty text
        // for them.
        default: return {};
    }
}

/// How the next level's first figure is written.
const char* NextPattern(MANAGER_TYPE type) {
    // Serves managers with one figure; those with several get their patterns in
    // ManagerEffectDetail. A next figure of 3 is written x3 for production and 3% for a sale
    // manager.
    if (GroupOf(type) == ManagerGroup::Production || type == MANAGER_WORKSHOP_2) return "x{0}";
    if (GroupOf(type) == ManagerGroup::Sale) return "{0}%";
    if (type == MANAGER_WORKSHOP_1) return "+{0}%";
    return type == MANAGER_WORKSHOP_3 ? "-{0}%" : "{0}";
}

std::string AutomateText(const TextTable& texts, const ManagerStateObject& state) {
    // Levels 0 and 1 share one key, 2 and above the other.
    return texts.Translate(Format("manager_tip_automate_{0}", state.IsAutomateOn()));
}

}  // namespace

std::string ManagerEffectLine(const TextTable& texts, const ManagerSo& managerSo, MANAGER_TYPE type, int coinIcon) {
    const ManagerStateObject& state = managerSo.State(type);
    // Comes before the figures, which these managers do have but which their card line leaves out.
    if (DrivesAVehicle(type)) return AutomateText(texts, state);
    const std::vector<std::string> figures = Figures(managerSo.Tables(), type, state.Level);
    if (figures.empty()) return {};
    if (type == MANAGER_WORKSHOP_5) return texts.Translate("manager_tip_33", figures[0]);
    // The short line gets the ratio itself, 1.5 for instance, where Figures would give 150.
    if (type == MANAGER_SUPER_4) {
        return texts.Translate("manager_content_desc2_MANAGER_SUPER_4",
                               managerSo.Tables().ManagerSuperDataObjects.at(state.Level).MachineIncomeIncr);
    }
    switch (GroupOf(type)) {
        case ManagerGroup::Production: return Format("<sprite={0}> x{1}", coinIcon, figures[0]);
        case ManagerGroup::Sale:
            // The tips are numbered in the managers' order: distance 2 from MANAGER_SALE_1 gives
            // 26 + 2, so manager_tip_28.
            return texts.Translate(Format("manager_tip_{0}", kFirstSaleTip + ToInt(type) - ToInt(MANAGER_SALE_1)),
                                   figures[0]);
        case ManagerGroup::Festival: return texts.Translate(Format("manager_content_desc_{0}", type), figures[0]);
        default: return texts.Translate(Format("manager_content_desc2_{0}", type), figures[0]);
    }
}

std::string ManagerEffectDetail(const TextTable& texts, const ManagerSo& managerSo, MANAGER_TYPE type) {
    const ManagerStateObject& state = managerSo.State(type);
    const ManagerGroup group = GroupOf(type);
    const std::vector<std::string> now = Figures(managerSo.Tables(), type, state.Level);
    if (now.empty()) return {};

    const auto next = [&](std::size_t figure, const char* pattern) -> std::string {
        // Also keeps the read below within the tables: level 9 reads row 10, level 10 reads
        // nothing further.
        if (state.IsFullLevel()) return {};
        const char* color = group == ManagerGroup::Production || group == ManagerGroup::Driver ? kTeal : kRed;
        return Format(" <sprite=20> <color={0}>{1}</color>", color,
                      Format(pattern, Figures(managerSo.Tables(), type, state.Level + 1)[figure]));
    };
    // A driver going from speed 2 to 3 gets 2 followed by the sprite and a coloured x3, all inside
    // one placeholder.
    const auto both = [&](std::size_t figure, const char* pattern = "{0}") {
        return now[figure] + next(figure, pattern);
    };

    if (group == ManagerGroup::Driver)
        return texts.Translate("manager_tip_22", both(0), both(1, "x{0}"), AutomateText(texts, state));
    if (type == MANAGER_WORKSHOP_4)
        return texts.Translate(Format("manager_content_desc_{0}", type), both(0), both(1), AutomateText(texts, state));
    if (type == MANAGER_WORKSHOP_5)
        return texts.Translate(Format("manager_content_desc_{0}", type), both(0), both(1), both(2));
    const std::string key =
        group == ManagerGroup::Production ? "manager_tip_10" : Format("manager_content_desc2_{0}", type);
    // Here the next figure follows the whole sentence instead of sitting in a placeholder.
    return texts.Translate(key, now[0]) + next(0, NextPattern(type));
}

}  // namespace merrodale
