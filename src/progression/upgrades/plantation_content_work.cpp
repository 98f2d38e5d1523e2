/*
 * Fills the workers tab from the saved training record, the config tables and the hire, train and
 * tool objects in Links. Pickers and planters share the same two helpers, which differ only in the
 * rows and figures passed in, while the tool has its own refresh. CanPurchase then reads the
 * buttons that OnRefresh has just updated, so a refresh has to come first.
 */
#include "progression/upgrades/plantation_content_work.h"

#include "commerce/shop/button_coin_purchase.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "factory/fields/training_data_so.h"
#include "factory/fields/zone_weed_picker_hire_so.h"
#include "factory/fields/zone_weed_picker_tool_so.h"
#include "factory/fields/zone_weed_picker_train_so.h"
#include "factory/fields/zone_weed_planter_hire_so.h"
#include "factory/fields/zone_weed_planter_train_so.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/save/storage_data_so.h"
#include "infrastructure/save/training.h"
#include "progression/tutorial/guide_data.h"

namespace merrodale {

namespace {

// From this stage on, the line announcing the next evolution is hidden.
constexpr int kLastToolEvolution = 3;

// The limit is the length of the cost table, one entry per hire: with 5 costs and 2 hired, the
// text receives 2 and 5. The price and the full state come from the hire object instead.
void ShowHiring(const WorkerRows& rows, const WorkerHire& hire, int count, std::size_t most) {
    rows.textHireCount->SetText(rows.textHireCount->Translate("plantation_tip_4", count, most));
    rows.buttonPurchaseHire->OnRefresh(hire.GetCurrentHireCost(), hire.IsHireFull());
}

void ShowTraining(const WorkerRows& rows, const WorkerTraining& training, int level) {
    rows.textIncomeLevel->SetText(rows.textIncomeLevel->Translate("plantation_tip_3", level));
    rows.textIncome->SetText(
        rows.textIncome->Translate("plantation_tip_2", ToShortString(training.GetCurrentLevelIncomePreMin())));
    rows.buttonPurchaseTrain->OnRefresh(training.GetCurrentLevelUpCost(), training.IsLevelFull());
}

bool CanPurchaseAny(const WorkerRows& rows) {
    return rows.buttonPurchaseHire->CanPurchase() || rows.buttonPurchaseTrain->CanPurchase();
}

}  // namespace

void PlantationContentWork::OnRefresh() {
    const Training& record = *links.storage.Training;
    const TrainingDataSo& table = links.config.GetTrainingDataSo();
    ShowHiring(pickers, links.zoneWeedPickerHireSo, record.CollectionHireCount,
               table.CollectionIncrCountCoinCosts.size());
    ShowTraining(pickers, links.zoneWeedPickerTrainSo, record.CollectionIncomeLevel);
    RefreshTool();

    // Despite its name, this node holds the planters' rows. They are still refreshed while hidden,
    // so they are current when the guide reveals them.
    objPicker->SetActive(links.storage.GuideData->CanGuidePlanter);
    ShowHiring(planters, links.zoneWeedPlanterHireSo, record.PlantationHireCount,
               table.PlantationIncrCountCoinCosts.size());
    ShowTraining(planters, links.zoneWeedPlanterTrainSo, record.PlantationIncomeLevel);
}

void PlantationContentWork::RefreshTool() {
    const ZoneWeedPickerToolSo& tool = links.zoneWeedPickerToolSo;
    textPickerToolLevel->SetText(Translate("plantation_tip_3", links.storage.Training->CollectionToolLevel));
    textPickerToolProductivity->SetText(Translate("plantation_tip_5", tool.GetCurrentProductivity()));
    buttonPurchasePickerTool->OnRefresh(tool.GetCurrentLevelCost(), tool.IsLevelFull());

    // The stage picks both the icon and the level at which the next evolution comes. The table is
    // read even at stage 3, where the line is hidden, so it needs an entry for that stage as well.
    const int evolution = tool.GetToolEvolveLevel().first;
    imageToolIcon->SetSprite(ZoneWeedPickerToolSo::AtlasToolIcons(evolution));
    objPickerToolEvolve->SetActive(evolution < kLastToolEvolution);
    textPickerToolEvolve->SetText(Translate("plantation_tip_10", ZoneWeedPickerToolSo::toolEvolveLevels.at(evolution)));
}

// Planters count only while their group is shown; otherwise the red point would announce a
// purchase the player can't see. Pickers and the tool count regardless.
bool PlantationContentWork::CanPurchase() const {
    return CanPurchaseAny(pickers) || buttonPurchasePickerTool->CanPurchase() ||
           (objPicker->IsActive() && CanPurchaseAny(planters));
}

// The effect is addressed by the picture's node path and placed at its canvas position, with 0 as
// depth.
void PlantationContentWork::ShowLevelUpAnimation(Node& picture) const {
    links.levelUpAnimationSe.Raise({picture.Path(), Vec3(CanvasPositionOf(picture), 0)});
}

}  // namespace merrodale
