/*
 * Builds the plantation page: a workers tab with hire, train and tool cards, and a fields tab with
 * one card per field type. Components are added before the elements that hand over their pointer
 * fields, and the page keeps pointers to the workers tab and to each field for its own refresh.
 * Purchase cards all go through PurchaseCard, which puts an animation in front of the action. The
 * balance listener is connected last, because the refresh it triggers uses those pointers without
 * null checks.
 */
#include "commerce/shop/button_coin_purchase.h"
#include "commerce/shop/price_buttons_layout.h"
#include "engine/core/strings.h"
#include "engine/scene/listener.h"
#include "factory/fields/zone_weed_picker_hire_so.h"
#include "factory/fields/zone_weed_picker_tool_so.h"
#include "factory/fields/zone_weed_picker_train_so.h"
#include "factory/fields/zone_weed_planter_hire_so.h"
#include "factory/fields/zone_weed_planter_train_so.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "progression/progression_pages.h"
#include "progression/upgrades/plantation.h"
#include "progression/upgrades/plantation_content_area_item.h"
#include "progression/upgrades/plantation_content_work.h"
#include "progression/upgrades/upgrade_row_layout.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

// What differs between two purchase cards. The button member is a reference to the pointer field
// in the tab or its rows, so the card can fill that field through Into. The name serves the
// button, and with "Card" appended the card around it.
struct Purchase {
    std::string name;
    Tone tone;
    Element picture;
    CoinButtonLook look;
    ButtonCoinPurchase*& button;
    std::function<void()> buy;
};

Element PurchaseCard(Rules& rules, PlantationContentWork& tab, const Purchase& purchase, const Element& words) {
    // The button is captured by reference because its pointer isn't set yet when this lambda is
    // made. The reference binds to the field in the tab, not to the Purchase, which is a temporary
    // and gone by the time of a tap. The action is copied for the same reason.
    const auto buy = [&tab, &button = purchase.button, action = purchase.buy] {
        // The picture is found from the button: up to its parent, then to the first Image below
        // that. This leans on the structure of UpgradeRow, so a change there can make the effect
        // appear on another image. It is raised before the purchase itself runs.
        tab.ShowLevelUpAnimation(button->GetNode().Parent()->GetInChildren<Image>()->GetNode());
        action();
    };
    return Card(kWhite, UpgradeRow(purchase.tone, purchase.picture, words,
                                   CoinButton(rules, purchase.look, buy).Named(purchase.name).Into(purchase.button)))
        .Named(purchase.name + "Card")
        .Padding({18, 14, 22, 22});
}

/// `worker` is "Picker" or "Planter".
Element HireAndTrain(Rules& rules, PlantationContentWork& tab, WorkerRows& rows, const std::string& worker,
                     std::function<void()> hire, WorkerTraining& training) {
    // The worker's name yields both text keys and picture: "Picker" becomes "plantation_picker",
    // then "plantation_picker_hire" for the heading, and "model:figures/picker" for the icon. A
    // new kind of worker needs texts and a figure under those names.
    const std::string key = "plantation_" + ToLower(worker);
    // Hiring is passed in as a function, while training is called through the WorkerTraining
    // reference, which must outlive the button. Only the training button is marked as repeating.
    return Element().Holding(PurchaseCard(rules, tab,
                                          {"Hire" + worker,
                                           kGreen,
                                           Icon("model:figures/" + ToLower(worker), 190),
                                           {.label = "plantation_hire"},
                                           rows.buttonPurchaseHire,
                                           std::move(hire)},
                                          Element().Holding(Heading(key + "_hire"), Caption(key + "_hire_desc"),
                                                            Gain().Into(rows.textHireCount))),
                             PurchaseCard(rules, tab,
                                          {"Train" + worker,
                                           kBlue,
                                           Icon("book", 140),
                                           {.label = "plantation_train", .repeats = true},
                                           rows.buttonPurchaseTrain,
                                           [&training] { training.LevelUp(); }},
                                          Element().Holding(Heading(key + "_train"), Caption().Into(rows.textIncome),
                                                            Gain().Into(rows.textIncomeLevel))));
}

// The tab component sits on the list node itself and is added before any card, since the cards
// bind to its fields. The tap lambdas capture references to objects obtained from rules, so these
// have to live as long as the page.
void AddWorkers(Node& list, Rules& rules, Plantation& page) {
    auto& pickerHire = rules.Get<ZoneWeedPickerHireSo>();
    auto& pickerTrain = rules.Get<ZoneWeedPickerTrainSo>();
    auto& tool = rules.Get<ZoneWeedPickerToolSo>();
    auto& planterHire = rules.Get<ZoneWeedPlanterHireSo>();
    auto& planterTrain = rules.Get<ZoneWeedPlanterTrainSo>();
    // Filled by position: for both kinds of worker, training comes before hiring.
    auto& tab = list.Add<PlantationContentWork>(PlantationContentWork::Links{
        rules.Get<StorageDataSo>(), rules.Get<GlobalConfigDataManager>(), pickerTrain, pickerHire, tool, planterTrain,
        planterHire, rules.Get<Channels>().levelUpAnimationSE});
    // The page calls this pointer on each refresh without a null check.
    page.plantationContentWork = &tab;
    // Picker cards come first, then the tool. The planters' heading and both their cards share one
    // Column that goes into objPicker, so the guide can hide the whole section by switching a
    // single node.
    Build(list, Section("plantation_pickers"),
          HireAndTrain(
              rules, tab, tab.pickers, "Picker", [&pickerHire] { pickerHire.Hire(); }, pickerTrain),
          PurchaseCard(
              rules, tab,
              {"UpgradeTool",
               kOrange,
               Icon({}, 150).Into(tab.imageToolIcon),
               {.label = "plantation_upgrade", .repeats = true},
               tab.buttonPurchasePickerTool,
               [&tool] { tool.LevelUp(); }},
              Element().Holding(Heading("plantation_picker_tool"), Caption().Into(tab.textPickerToolProductivity),
                                Row(Gain().Into(tab.textPickerToolLevel),
                                    Caption().Into(tab.textPickerToolEvolve).Into(tab.objPickerToolEvolve)))),
          Column(Section("plantation_planters"),
                 HireAndTrain(
                     rules, tab, tab.planters, "Planter", [&planterHire] { planterHire.Hire(); }, planterTrain))
              .Gap(14)
              .Into(tab.objPicker));
}

// Makes one child node for each value of the enum, in enum order and named after it, so a new
// field type gets its row without a change here. It does need texts for the two formatted keys,
// and a price in the config.
void AddFields(Node& list, Rules& rules, Plantation& page) {
    for (const ZONE_WEED_AREA_TYPE type : EnumValues<ZONE_WEED_AREA_TYPE>()) {
        Node& node = list.AddChild(EnumName(type));
        auto& field =
            node.Add<PlantationContentAreaItem>(rules.Get<ZoneStoreManagerSo>(), rules.Get<GlobalDataManager>(),
                                                rules.Get<GlobalConfigDataManager>(), type);
        // Registering the field is what makes the page refresh it and count it for the red point
        // of the tab.
        page.plantationAreaItems.push_back(&field);
        // The unlock button and the padlock are both built into the action slot. The field's
        // OnRefresh activates exactly one of them, and likewise shows the unlock tip only while
        // the field waits.
        Card(kWhite,
             UpgradeRow(
                 kGold, Icon({}, 180).Into(field.iconActive),
                 Element().Holding(Heading(Format("plantation_title_{0}", type)),
                                   Gain("plantation_area_open").Into(field.objDesc),
                                   Caption(Format("plantation_tip_unlock_area_{0}", type)).Into(field.textUnlockTip)),
                 Element().Holding(
                     CoinButton(rules, {.label = "plantation_unlock", .completedLabel = "plantation_owned"},
                                [&field] { field.OnUnLock(); })
                         .Named("Unlock")
                         .Into(field.buttonCoinPurchase),
                     Padlock().Into(field.objLocked))))
            .Build(node);
    }
}

}  // namespace

// The page is added while its fields are still null. Its OnCreate and OnRefresh use the toggles
// and contents unchecked, so both must run only after the build has filled them.
void BuildPlantation(Node& root, Rules& rules) {
    auto& page = root.Add<Plantation>();
    page.dialogShow =
        &FullPage(
             root, Header("plantation_page_title").Toned(kGreen),
             Tabs(Tab("plantation_tab_worker")
                      .Named("WorkersTab")
                      .Into(page.toggleTabWorker)
                      .Holding(RedDot().Into(page.redPointContentWorker)),
                  Tab("plantation_tab_area")
                      .Named("FieldsTab")
                      .Into(page.toggleTabArea)
                      .Holding(RedDot().Into(page.redPointContentArea))),
             Scroll(Column().Gap(14).With([&](Node& list) { AddWorkers(list, rules, page); })).Into(page.contentWorker),
             Scroll(Column().With([&](Node& list) { AddFields(list, rules, page); })).Into(page.contentArea))
             .show;
    // Hiring, training or unlocking doesn't refresh the page from the tap callbacks; this channel
    // is what brings the new figures in.
    Listen(rules.Get<Channels>().balanceUpdatedSE, page, &Plantation::OnRefresh);
}

}  // namespace merrodale
