/*
 * Decides when the shop's boxes appear and what the free box shows. An ordinary box is hidden
 * until the saved progress gives it a use, with one rule for each kind of box. The free box
 * instead switches between an advert button, a countdown and a tip, from the state that ShopSo
 * keeps.
 */
#include "commerce/shop/shop_box_item.h"

#include "commerce/adverts/button_ad_ticket.h"
#include "commerce/shop/shop_so.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "factory/machines/machine_data.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/helper.h"
#include "modes/festival/festival_data.h"
#include "modes/small_town/small_town_data.h"

namespace merrodale {

void ShopBoxItem::OnRefresh() {
    SetActive(IsOnSale());
    ShopRow::OnRefresh();
}

// An id that matches no rule is on sale from the start.
bool ShopBoxItem::IsOnSale() const {
    using namespace CommonType;
    const StorageDataSo& saved = links.globalData.StorageDataSo;
    const std::string& id = shopObject.ProductId;
    if (id == REWARD_BOX_ID_SUPER || id == REWARD_BOX_ID_SMALL_TOWN_SUPER) {
        // Either condition is enough, so the box stays on sale past the first game level even
        // while the machine is not built.
        return saved.MachineData->At(MACHINE_TYPE::BAGGING_1).IsBuilt || links.globalData.GetGameLevel() > 0;
    }
    if (id == REWARD_BOX_ID_CARNIVAL) return saved.FestivalData->FestivalStageStateObject->IsStageDone();
    if (id == REWARD_BOX_ID_ADMINISTRATOR || id == REWARD_BOX_ID_SMALL_TOWN_ADMINISTRATOR) {
        // Goes off sale again once every administrator is full.
        return saved.SmallTownData->CheckOpenSmallTown() && !saved.SmallTownData->GetAllAdministratorIsFull();
    }
    if (id == REWARD_BOX_ID_BLUEPRINT || id == REWARD_BOX_ID_SMALL_TOWN_BLUEPRINT) {
        // Needs the small town to be open, though the levels that it fills are the festival's.
        return saved.SmallTownData->CheckOpenSmallTown() && !saved.FestivalData->GetAllFestivalLevelIsFull();
    }
    return true;
}

void ShopFreeBoxItem::OnRefresh() {
    const bool isOffered = links.shopSo.CanWatchBoxAd();
    // ShopSo keeps this wait apart from whether an advert may be watched, so both are asked for.
    const std::int64_t countDown = links.shopSo.GetBoxAdCountDown();
    buttonAdTicket->SetActive(isOffered);
    buttonAdTicket->OnRefresh(
        "free_chest", Translate("shop_tip_ad", links.shopSo.GetWatchBoxAdCount(), ShopSo::BOX_WATCH_AD_MAX_COUNT));
    objButtonAdCountDown->SetActive(countDown > 0);
    textAdCountDown->SetText(Helper::CreateCountDownFormat(countDown));
    // The tip fills the remaining case: no advert on offer and no wait running.
    objAdTip->SetActive(!isOffered && countDown <= 0);
}

void ShopFreeBoxItem::OnSendReward() {
    links.shopSo.TakeFreeBox(shopObject);
}

}  // namespace merrodale
