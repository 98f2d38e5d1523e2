/*
 * Fills the order page and decides which order panel is in view. OnRefresh redraws the shop part,
 * then the truck order and the festival order, each through ShowPanel, which looks up the panel of
 * the saved state and refreshes it. The saved state is the only source for that choice, so the
 * page keeps no copy of it. Refreshing a panel may itself change that state, which is why panels
 * are switched on and off only after the refresh has settled.
 */
#include "progression/orders/order.h"

#include <algorithm>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "factory/guests/normal_guest_so.h"
#include "factory/income/income_so.h"
#include "factory/machines/machine_data.h"
#include "factory/orders/order_data.h"
#include "factory/orders/order_data_so.h"
#include "factory/orders/product_lines.h"
#include "factory/stores/zone_store_data.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "infrastructure/save/game_data.h"
#include "progression/orders/order_panel.h"
#include "progression/tutorial/guide_data.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

namespace {

// Returns the first panel for the state, or null if none has it. A second panel with the same
// state in one list would never be found.
OrderPanel* PanelFor(const std::vector<OrderPanel*>& panels, ORDER_STATE state) {
    const auto found = std::ranges::find(panels, state, &OrderPanel::state);
    return found != panels.end() ? *found : nullptr;
}

// Shows the panel of the saved state, if it has one. The first offer that the player ever sees flashes.
OrderPanel* ShowPanel(const std::vector<OrderPanel*>& panels, const ORDER_STATE& savedState, bool& hasShownAnOffer) {
    OrderPanel* shown = nullptr;
    // A refresh can move the order on, so go round until the panel and the state agree.
    while (shown != PanelFor(panels, savedState)) {
        // savedState is a reference, so each round reads it afresh. If the waiting panel's Refresh
        // moves WAITING_NEW on to WAITING_AGREE, the second round picks and refreshes the offers,
        // and the third test finds both equal and ends.
        shown = PanelFor(panels, savedState);
        if (shown != nullptr) shown->Refresh();
    }
    // Done after the loop, so that a panel passed on the way does not stay visible. A null result
    // hides them all.
    for (OrderPanel* panel : panels)
        panel->SetActive(panel == shown);
    // exchange returns the old flag and leaves it true, so the flash comes once per flag; the
    // truck and festival orders have one each. The state is tested first, so other states leave
    // the flag alone.
    if (savedState == ORDER_STATE::WAITING_AGREE && !std::exchange(hasShownAnOffer, true)) shown->Flash();
    return shown;
}

}  // namespace

void Order::OnEnable() {
    // Comes before the flash, so that the panels already match the saved state.
    OnRefresh();
    if (dialogShow->UISubType == UI_SUB_TYPE::ORDER_CURRENT_ORDER)
        PanelFor(normalPanels, ORDER_STATE::AGREE_WORKING)->Flash();
}

void Order::OnRefresh() {
    RefreshShop();
    CheckNormalOrderState();
    CheckBigOrderState();
}

void Order::RefreshShop() {
    const StorageDataSo& storage = links.globalData.StorageDataSo;
    const OrderDataSo& tuning = links.config.GetOrderDataSo();
    const std::array minutesPerUnit{tuning.OrderGuestBagRewardCoefficient, tuning.OrderGuestBottleRewardCoefficient,
                                    tuning.OrderGuestCigaretteRewardCoefficient};
    double stock = 0;
    double room = 0;
    double minutes = 0;
    // One index serves kProductLines, minutesPerUnit and both widget lists, so all four must keep
    // the same product order.
    for (std::size_t product = 0; product < kProductLines.size(); ++product) {
        const ZoneStoreStateObject& shelf = storage.ZoneStoreData->At(kProductLines[product].shelf);
        orderTypeObjects[product]->SetActive(storage.MachineData->At(kProductLines[product].firstMachine).IsBuilt);
        textBalances[product]->SetText(NumberText(shelf.Capacity()));
        stock += shelf.Capacity();
        room += static_cast<double>(shelf.MaxCapacity);
        minutes += shelf.Capacity() * minutesPerUnit[product];
    }
    textTotalProduct->SetText(Translate("order_tip_2", stock));
    // The fill of all shelves together: 30 units with room for 120 give 30 * 100 / 120 = 25.
    textCapacity->SetText(Translate("order_tip_4", RoundToInt(stock * 100 / room)));
    // Each unit counts as some minutes of income. Ten units at 2 minutes make 20 minutes, and at 5
    // coins a second that is 5 * 60 * 20 = 6000.
    const std::string worth = ToShortString(links.incomeSo.GetCurrentTotalIncomePerSecond() * 60 * minutes);
    textEstimated->SetText(links.globalData.IsInWestWorld()
                               ? Translate("order_tip_3", worth)
                               : Translate("order_tip_3_new", SpriteTag(links.config.GetCoinIcon()), worth));

    normalGuestObject->SetActive(links.globalData.GetGameLevel() > 0);
    upgradeBtn->SetInteractable(storage.GuideData->CanGuideMachine0);
    textNormalInterval->SetText(Translate("order_tip_7", links.normalGuestSo.GetNormalOrderSecondGuestCount()));
    textNormalBuyTime->SetText(Translate("order_tip_8", links.normalGuestSo.GetNormalOrderConsumeTime()));
    vip->SetActive(!storage.GameData->IsVip);
}

void Order::CheckNormalOrderState() {
    const StorageDataSo& storage = links.globalData.StorageDataSo;
    const OrderPanel* shown =
        ShowPanel(normalPanels, storage.OrderData->OrderState, storage.GuideData->IsFirstNormalOrderShow);
    objNoOrder->SetActive(shown == nullptr);
}

void Order::CheckBigOrderState() {
    const StorageDataSo& storage = links.globalData.StorageDataSo;
    // The world is tested first, so in the west world ShowPanel is not run and the festival panels
    // are neither refreshed nor flashed.
    const bool isShown =
        !links.globalData.IsInWestWorld() &&
        ShowPanel(bigPanels, storage.OrderData->BigOrderState, storage.GuideData->IsFirstFestivalOrderShow) != nullptr;
    bigOrderArea->SetActive(isShown);
    // The order that is being worked on comes first.
    bigOrderArea->SetSiblingIndex(storage.OrderData->BigOrderState == ORDER_STATE::AGREE_WORKING ? 0 : 1);
}

void Order::OnNormalGuestUpGrade() const {
    links.uiShowSE.Raise({UI_TYPE::Manager, UI_SHOW_TYPE::ADD_SHOW, false, UI_SUB_TYPE::MANAGER_TAB_SALE});
}

}  // namespace merrodale
