/*
 * Builds the shop page, the separate small-town shop and the dialog that refreshes the manager
 * cards. Each builder adds its component to the root first, then lays out elements that write
 * their nodes into the component's fields through Into. BuildShop also collects the headings that
 * Shop can scroll to and connects the scroll channel.
 */
#include "commerce/commerce_pages.h"
#include "commerce/shop/shop.h"
#include "commerce/shop/shop_manager_card_refresh.h"
#include "commerce/shop/shop_sections_layout.h"
#include "commerce/shop/small_town_shop.h"
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/rules.h"
#include "ui/kit/kit.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

using namespace kit;

void BuildShop(Node& root, Rules& rules, Channels& channels) {
    auto& page = root.Add<Shop>(rules.Get<GlobalDataManager>(), channels.showTipsSE);
    // Makes a callback for one section, which records that section's heading under its sub-type.
    // subType is copied because the callback outlives this call; the page is held by reference.
    const auto target = [&page](UI_SUB_TYPE subType) {
        return [&page, subType](ColorShake& heading) { page.CONTENT_MOVE_MAP[subType] = &heading; };
    };
    const bool isInWestWorld = rules.Get<GlobalDataManager>().IsInWestWorld();
    // The map decides the order. With IsInWestWorld() the packages lead, the VIP banner follows
    // the boxes and the perks are left out; otherwise the banner leads and the perks follow the
    // boxes.
    const Element factory = Element().Holding(
        isInWestWorld ? WestWorldPackages(rules) : ShopVipBanner(rules),
        ShopBox(rules, target(UI_SUB_TYPE::SHOP_BOX)).Into(page.shopBox),
        isInWestWorld ? ShopVipBanner(rules) : ShopPerks(rules), ShopAdTicket(rules),
        ShopHireCard(rules, target(UI_SUB_TYPE::SHOP_HIRE_CARD)), ShopDiamond(rules, target(UI_SUB_TYPE::SHOP_DIAMOND)),
        ShopCoinTime(rules, target(UI_SUB_TYPE::SHOP_MONEY)));
    // Lies over the town tab and takes its taps, so a locked tab gives a tip in place of opening.
    // Shop hides it once the tab is unlocked.
    const Element lock = Stack(Icon("lock", 60).Pinned(0.14f, 0.44f))
                             .Named("TownLock")
                             .Floating()
                             .OnTap([&page] { page.SmallTownShopTip(); })
                             .Into(page.smallTownBtn);

    // Shop::OnEnable reads the sub-type through this pointer, so it must be set before the page is
    // enabled.
    page.dialogShow =
        &FullPage(root, Header("shop_title").Awning(),
                  Shelves(rules, factory).Named("FactoryShelves").Into(page.shopScrollRect),
                  Shelves(rules, SmallTownShelves(rules)).Named("TownShelves").Into(page.smallTownScrollRect).Hidden(),
                  Tabs(Tab("shop_tab_factory").Named("FactoryTab").Into(page.shopToggle),
                       Tab("shop_tab_town").Named("TownTab").Into(page.smallTownToggle).Holding(lock))
                      .Into(page.tabs))
             .show;
    // Lets a request scroll the page while it is already open, where OnEnable would not run again.
    Listen(channels.shopScrollMoveSE, page, &Shop::OnScrollMove);
}

// Uses the same SmallTownShelves as the town tab, so a change to those shelves shows in both
// places.
void BuildSmallTownShop(Node& root, Rules& rules, Channels&) {
    root.Add<SmallTownShop>(rules.Get<SmallTownGuideSo>());
    FullPage(root, Header("shop_town_title").Awning(), Shelves(rules, SmallTownShelves(rules)));
}

void BuildShopManagerCardRefresh(Node& root, Rules& rules, Channels& channels) {
    auto& page = root.Add<ShopManagerCardRefresh>(rules.Get<GlobalDataManager>(), channels.toastSE,
                                                  channels.shopManagerCardRefreshSE, channels.balanceUpdatedSE);
    // Description and price are left empty here and are reached by the component through textDesc
    // and textDiamondPrice.
    Dialog(root, "shop_manager_card_refresh_title",
           Picture("cards_rare", 260).Holding(Icon("refresh", 120).Pinned(0.63f, 0.82f)), Body().Into(page.textDesc),
           kit::Button(kGold, Label().FontSize(50).Into(page.textDiamondPrice)).Named("Confirm").OnTap([&page] {
               page.OnCostDiamond();
           }));
}

}  // namespace merrodale
