/*
 * Fills the blocks of the statistics page with figures read from the game's rules. The benefit
 * block shows income and its multiplier, the assets block shows fields and workers, and a machines
 * block compares the machines of one production line and sums them up. Each refresh works
 * everything out again and writes it straight into the widgets, so the layout must have set the
 * widget pointers beforehand.
 */
#include "progression/hud/data_center_items.h"

#include "engine/core/numbers.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "factory/fields/zone_weed_area_manager_so.h"
#include "factory/fields/zone_weed_picker_tool_so.h"
#include "factory/income/income_so.h"
#include "factory/income/offline_so.h"
#include "factory/machines/machine_level_up_so.h"
#include "factory/machines/machine_so.h"
#include "factory/machines/machine_tables.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/training.h"
#include "progression/boosts/money_up_data.h"
#include "progression/research/weed_research_data_so.h"
#include "progression/research/weed_research_so.h"
#include "progression/upgrades/machine_art.h"

namespace merrodale {

namespace {

constexpr int kPlantsPerField = 42;
constexpr int kLastEvolution = 3;
// Sprite numbers, indexed by production line. The first also stands for the plant in the assets
// block. ShowFigures looks them up with at(), so a line without an entry here throws.
constexpr std::array kProductIcons{10, 22, 23, 24};
constexpr char kNothing[] = "---";
constexpr const char* spriteBuildLight = "check";
constexpr const char* spriteBuildDark = "lock";
// The marks of a machine that has most left to gain, and of one that has least.
constexpr const char* spriteBenefitMax = "arrow_up";
constexpr const char* spriteBenefitMin = "star";

}  // namespace

void DataCenterBenefitItem::OnRefresh() {
    const StorageDataSo& storage = sources.globalData.StorageDataSo;
    const auto coins = [this](double amount) {
        return Format("<sprite={0}> {1}", sources.config.GetCoinIcon(), ToShortString(amount));
    };
    textZoneIncome->SetText(
        Translate("data_center_min", coins(sources.incomeSo.GetCurrentTotalIncomePerSecond() * 60)));
    textOneWeedIncome->SetText(coins(sources.incomeSo.GetCurrentTotalMachineIncomePerSecond()));
    textMaxOfflineReward->SetText(Translate("ad_campaign_tip5", sources.offlineSo.GetMaxDuration() / 3600));

    // The factors multiply: research at 3, a purchase at 2 and a running boost at 2 show as "x
    // 12". Despite the widget's name, the figure includes the temporary boost and halves when that
    // runs out.
    const double bought = storage.GameData->GetIncomeCoefficient(sources.globalData.IsInWestWorld()) *
                          storage.MoneyUpData->GetIncomeCoefficient();
    textForeverBuff->SetText(
        "x " + ToShortString(sources.weedResearchSo.GetCurrentLevelResearchDataObject().IncomeCoefficient * bought));
}

void DataCenterAssetsItem::OnRefresh() {
    const int fields = sources.zoneWeedAreaManagerSo.GetUnlockZoneWeedAreaCount();
    textZoneArea->SetText(Translate("data_center_area", fields));
    textZoneWeedCount->SetText(Translate("data_center_weed_count", fields * kPlantsPerField));

    const Training& training = *sources.globalData.StorageDataSo.Training;
    // Spreads the time for one plant over all workers: 6 seconds among 4 make 1.5. With no workers
    // it gives 0 instead of dividing by zero.
    const auto shared = [](float seconds, int workers) {
        return workers > 0 ? seconds / static_cast<float>(workers) : 0.0f;
    };
    const std::string plant = SpriteTag(kProductIcons[0]);
    textPickerCount->SetText(Translate("data_center_harvester_count", training.CollectionHireCount));
    textHavesting->SetText(
        Translate("data_center_harvesting",
                  shared(sources.zoneWeedPickerToolSo.GetCurrentProductivity(), training.CollectionHireCount)) +
        plant);
    textPlanterCount->SetText(Translate("data_center_planter_count", training.PlantationHireCount));
    textPlanting->SetText(
        Translate("data_center_planting",
                  RoundHalfEven(shared(CommonType::WEED_PLANTER_WORK_DURATION, training.PlantationHireCount), 1)) +
        plant);
}

// Makes one row for each machine type whose category number equals the line, in the order of
// MACHINE_TYPES. The rows must exist before the layout runs, because it goes through them to build
// their cards; until then their widget pointers are null.
DataCenterMachinesItem::DataCenterMachinesItem(DataCenterSources sources, int machineLineIndex)
    : DataCenterItem(sources), machineLineIndex(machineLineIndex) {
    for (const MACHINE_TYPE type : CommonType::MACHINE_TYPES) {
        if (ToInt(CommonType::MachineCategory(type)) == machineLineIndex) dataCenterMachineItems.push_back({type});
    }
}

// Shows each machine's figures, and above them the line's total. Machines that are not built show
// dashes and add nothing to the sums.
void DataCenterMachinesItem::OnRefresh() {
    double lineIncome = 0;
    double productsPerSecond = 0;
    for (const DataCenterMachineItem& row : dataCenterMachineItems) {
        RefreshLook(row);
        if (!sources.machineSo.IsBuilt(row.machineType)) {
            ShowFigures(*row.textIncome, *row.textOutput, kNothing, kNothing);
            continue;
        }
        const double income = sources.machineLevelUpSo.GetCurrentIncomePerMinByType(row.machineType);
        const double duration = sources.machineLevelUpSo.GetCurrentMachineDurationByType(row.machineType);
        ShowFigures(*row.textIncome, *row.textOutput, ToShortString(income), NumberText(duration));
        lineIncome += income;
        // Machines work side by side, so their rates add up, not their durations. Durations of 2
        // and 4 seconds give 0.5 + 0.25 = 0.75 products a second, or one about every 1.33 seconds.
        productsPerSecond += 1 / duration;
    }
    // With nothing built, the rate is 0 as well, and the dashes avoid dividing by it.
    const bool isIdle = lineIncome == 0;
    ShowFigures(*textIncome, *textOutput, isIdle ? kNothing : ToShortString(lineIncome),
                isIdle ? kNothing : ToShortString(1 / productsPerSecond));
}

void DataCenterMachinesItem::RefreshLook(const DataCenterMachineItem& row) const {
    const bool isBuilt = sources.machineSo.IsBuilt(row.machineType);
    const int evolution = sources.machineSo.GetMachineEvolveLevel(row.machineType).first;
    row.imgMachineIcon->SetSprite(AtlasIcons(row.machineType, evolution));
    row.imgMachineIcon->grey = !isBuilt;
    row.imgIsBuild->SetSprite(isBuilt ? spriteBuildLight : spriteBuildDark);
    // Only the first and last stages of a built machine carry a mark. At stages 1 and 2 the icon
    // and text below are still set, but stay hidden with their parent.
    row.objBenefit->SetActive(isBuilt && (evolution == 0 || evolution == kLastEvolution));
    row.imgMachineBenefitIcon->SetSprite(evolution == 0 ? spriteBenefitMax : spriteBenefitMin);
    row.textMachineBenefit->SetText(
        Translate(evolution == 0 ? "data_center_least_margin" : "data_center_best_machine"));
}

// Serves both the rows and the line's total. The figures arrive as finished text, so the dashes go
// through the same wording and keep their coin and product icons.
void DataCenterMachinesItem::ShowFigures(Text& income, Text& output, const std::string& perMinute,
                                         const std::string& seconds) const {
    income.SetText(Translate("data_center_min", SpriteTag(sources.config.GetCoinIcon()) + perMinute));
    output.SetText(
        Format("{0} <sprite={1}>", Translate("data_center_second", seconds), kProductIcons.at(machineLineIndex)));
}

}  // namespace merrodale
