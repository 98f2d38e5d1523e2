/*
 * Builds the shop's shelves as Element trees and ties the tiles to the components that keep them
 * current. A shelf takes catalogue rows of one type, Product puts an item component on a node for
 * each row, and a face lays out the widgets and hands them to that item through Into. Prices and
 * states are filled in by OnRefresh, which Shelves triggers from its channels. Callbacks hold rows
 * and rules by reference, so both have to outlive the pages. A tap either buys through the item or
 * opens another page.
 */
#include "commerce/shop/shop_sections_layout.h"

#include <algorithm>

#include "commerce/adverts/advert_button.h"
#include "commerce/rewards/box_reward_so.h"
#include "commerce/rewards/reward_art.h"
#include "commerce/rewards/reward_data_so.h"
#include "commerce/shop/product_art.h"
#include "commerce/shop/shop_balance.h"
#include "commerce/shop/shop_box_item.h"
#include "commerce/shop/shop_item.h"
#include "commerce/shop/shop_perk_item.h"
#include "commerce/shop/shop_vip.h"
#include "commerce/shop/small_town_shop_manager_card.h"
#include "engine/scene/listener.h"
#include "engine/widgets/panel.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/rules.h"
#include "infrastructure/save/game_data.h"
#include "ui/kit/kit.h"
#include "ui/widgets/color_shake.h"

namespace merrodale {

using namespace kit;
using namespace CommonType;

namespace {

using Type = SHOP_PRODUCT_TYPE;

constexpr float kPictureSize = 210;

const ShopDataSo& Catalogue(Rules& rules) {
    return rules.Get<GlobalConfigDataManager>().GetShopDataSo();
}

bool IsInWestWorld(Rules& rules) {
    return rules.Get<GlobalDataManager>().IsInWestWorld();
}

// The returned handler holds a reference to the channel, not to this call's locals, so it may be
// kept by a button for as long as the Channels object lives.
std::function<void()> Opens(Rules& rules, UI_TYPE page) {
    return [&uiShowSE = rules.Get<Channels>().uiShowSE, page] { uiShowSE.Raise({page, UI_SHOW_TYPE::ADD_SHOW}); };
}

/// A node named after the product, with an `Item` on it and the `face` that is made for that item in it.
template <class Item, class Face, class... More>
Element Product(Rules& rules, const ShopObject& row, Face face, More... more) {
    // The row is captured by reference and the face by value: the row belongs to the catalogue,
    // while the face is often a temporary of the calling function.
    return Stack().Named(row.ProductId).Prepared([&rules, &row, face, more...](Node& node) {
        Channels& channels = rules.Get<Channels>();
        const ShopRow::Links links{rules.Get<ShopSo>(),
                                   rules.Get<IAPSo>(),
                                   rules.Get<RewardSendSo>(),
                                   rules.Get<GlobalConfigDataManager>().GetRewardDataSo(),
                                   rules.Get<GlobalDataManager>(),
                                   channels.toastSE,
                                   channels.shopScrollMoveSE};
        // The component has to exist before the face is called, because the face stores its
        // widgets in the item's fields and its tap handlers refer to the item. Extra arguments go
        // to the item's constructor after the links and the row.
        Build(node, face(node.Add<Item>(links, row, more...)));
    });
}

Element EachProduct(Rules& rules, Type type, const std::function<Element(const ShopObject& row)>& make) {
    const auto rows = Catalogue(rules).OfType(type);
    // The lambda borrows rows and make, which end with this call, so Each has to run it before
    // returning. The rows it passes on are catalogue entries and live longer than the list of
    // pointers.
    return Each(static_cast<int>(rows.size()), [&](int index) { return make(*rows[index]); });
}

// Carries the price but no tap handler, so that a caller can open a page with it instead of buying
// at once, as the perks and packages do.
Element PriceTag(ShopRow& item, Tone tone) {
    return kit::Button(tone, Label().FontSize(46).Into(item.textPrice)).Named("Buy");
}

Element BuyButton(ShopRow& item, Tone tone) {
    // OnPurchase is virtual, so an item class can change what its button does without a different
    // layout.
    return PriceTag(item, tone).OnTap([&item] { item.OnPurchase(); });
}

/// Stands where a button would, while there is nothing to tap.
Element Sign(const char* icon, Element text) {
    return Well(Row(Icon(icon, 52), text.FontSize(36)).Gap(6)).Height(116).Named("Sign");
}

/// Tapping it explains it.
Element Explained(Rules& rules, Element element, const std::string& tipKey) {
    // The handler may refer to the node and the button because it is stored on that same button
    // and ends with it. The node is also what the tip is raised with, next to the text.
    return element.Named("Info").Holding(Icon("info", 52).Pinned(1, 0, {-14, 26})).With([&rules, tipKey](Node& node) {
        auto& button = node.Add<ButtonClick>();
        button.AddListener([&rules, &node, &button, tipKey] {
            rules.Get<Channels>().showTipsSE.Raise({node, button.Translate(tipKey)});
        });
    });
}

Element BestSeal() {
    return Seal(kRed, "shop_best").Pinned(1, 0.36f, {-36, 0});
}

Element Tile(Tone tone, const Element& title, const Element& picture, const Element& foot) {
    return Card(tone, title, Element(picture).Margin({0, 4, 0, 8}), foot).Padding({18, 16, 18, 24}).Gap(4);
}

Element Banner(Tone tone, const std::string& picture, const std::string& titleKey, const Element& pitch,
               const Element& foot) {
    const Element words = Column(Highlight(titleKey).Left(), pitch, Element(foot).Anchored(Align::kEnd)).Gap(10).Grow();
    return Card(tone, Row(Picture(picture, 300).Margin({14, -34, 14, 0}), words))
        .Padding({22, 18, 30, 28})
        .Margin({0, 16, 0, 0});
}

Element Shelf(std::string name, const char* headingKey, const OnHeading& onHeading, const Element& content) {
    const Element heading = Section(headingKey).With([onHeading](Node& node) {
        // The heading that Section builds must contain a node named Ribbon with a Panel beneath
        // it, since the search result is dereferenced unchecked.
        Node& ribbon = node.Require("Ribbon");
        // ColorShake is added just for a page that asked for it; a shelf given an empty handler
        // keeps a plain heading.
        if (onHeading) onHeading(node.Add<ColorShake>(*ribbon.GetInChildren<Panel>()));
    });
    return Column(heading, content).Named(std::move(name)).Gap(14);
}

Element Balance(Rules& rules, const char* icon, ShopBalance::Balance balance) {
    return PricePill(icon, Label()).With([&rules, balance](Node& node) {
        // The label has no field to go Into here, so it is found again as the Text under the pill.
        // The balance argument selects which StorageDataSo member is shown, such as
        // ADTicketBalance or SmallTownBalance.
        node.Add<ShopBalance>(rules.Get<StorageDataSo>(), balance, *node.GetInChildren<Text>());
    });
}

Element PictureOf(Rules& rules, const ShopObject& row, float size = kPictureSize) {
    // The art depends on the world the player is in when the tile is built, not only on the
    // product.
    return Picture(ProductPicture(row.ProductId, IsInWestWorld(rules)), size);
}

Element AmountTile(Rules& rules, const ShopObject& row, Tone tone) {
    return Product<ShopItem>(rules, row, [=, &rules, &row](ShopItem& item) {
        return Tile(tone, Heading().Into(item.textReward), PictureOf(rules, row), BuyButton(item, kGreen));
    });
}

Element FreeDiamondTile(Rules& rules, const ShopObject& row) {
    return Product<ShopDiamondItem>(rules, row, [&rules, &row](ShopDiamondItem& item) {
        // The picture is 150 but sits in the height of 210 that the paid packs' pictures have,
        // which keeps the tiles beside it in line.
        return Tile(kIndigo, Heading().Into(item.textReward), PictureOf(rules, row, 150).Height(kPictureSize),
                    Stack(AdvertButton(rules, [&item] { item.OnSendReward(); }).Into(item.buttonAdTicket),
                          Sign("clock", Label().Into(item.textPrice)).Into(item.objCountDown)));
    });
}

// Serves both the coin and the town time rows. It has two captions, the time in the heading and
// the reward in the pill, and ShopCoinTimeItem fills both.
Element TimeTile(Rules& rules, const ShopObject& row, Tone tone) {
    return Product<ShopCoinTimeItem>(rules, row, [=, &rules, &row](ShopCoinTimeItem& item) {
        return Tile(tone, Heading().Into(item.textTime),
                    Explained(rules, PictureOf(rules, row), "shop_tip_time_travel"),
                    Column(Pill(kNavy, Label().Into(item.textReward)), BuyButton(item, kGold)).Gap(12));
    });
}

Tone BoxTone(const BoxObject& box) {
    constexpr std::pair<const char*, Tone> kTones[] = {{"chests/premium", kBlue},
                                                       {"chests/super", kPurple},
                                                       {"chests/carnival", kRed},
                                                       {"chests/blueprint", kIndigo},
                                                       {"chests/administrator", kOrange}};
    // The first matching model decides the colour: chests/super gives kPurple, while a model that
    // is not in the table falls through to kTeal. A new kind of box therefore still gets a tile
    // without an entry here.
    for (const auto& [model, tone] : kTones) {
        if (box.Model == model) return tone;
    }
    return kTeal;
}

Element BoxTile(Rules& rules, const ShopObject& row) {
    // Holds what both kinds of box share and leaves the foot open. The faces below copy it, so
    // they do not depend on this function's locals.
    const auto tile = [&rules, &row](const Element& foot) {
        const BoxTable& boxes = rules.Get<BoxRewardSo>().table;
        const Element picture = Picture(BoxIcon(boxes, row.ProductId, IsInWestWorld(rules)), 230);
        // Each box row in the catalogue needs an entry in the BoxRewardSo table, because the
        // result of Find is dereferenced unchecked. The text table needs two keys built from the
        // product id, one starting with shop_title_ and one with shop_tip_.
        return Tile(BoxTone(*boxes.Find(row.ProductId)), Label("shop_title_" + row.ProductId),
                    Explained(rules, picture, "shop_tip_" + row.ProductId), foot);
    };
    // A cost type of TIME marks the box that is had for an advert; the others get an ordinary buy
    // button.
    if (row.ProductCostType != SHOP_PRODUCT_COST_TYPE::TIME) {
        return Product<ShopBoxItem>(rules, row, [tile](ShopBoxItem& item) { return tile(BuyButton(item, kGold)); });
    }
    return Product<ShopFreeBoxItem>(rules, row, [&rules, tile](ShopFreeBoxItem& item) {
        // Three states lie on top of each other: the advert can be watched, the next one is still
        // to be waited for, or the free boxes are used up. The item receives all three and has to
        // show the fitting one.
        return tile(Stack(AdvertButton(rules, [&item] { item.OnSendReward(); }).Into(item.buttonAdTicket),
                          Sign("clock", Label().Into(item.textAdCountDown)).Into(item.objButtonAdCountDown),
                          Sign("moon", Label("shop_free_box_used_up").Wrapping()).Into(item.objAdTip)));
    });
}

// Neither the tile nor its button buys anything; both open the given page. ShopPerkItem takes both
// away once the flag behind isOwned is set, and shows the check sign instead.
Element PerkTile(Rules& rules, const char* productId, bool GameData::*isOwned, Tone tone, const char* pitchKey,
                 UI_TYPE page) {
    const ShopObject& row = *Catalogue(rules).Find(productId);
    const auto face = [=, &rules, &row](ShopPerkItem& item) {
        return Tile(tone, Heading("shop_title_" + row.ProductId), PictureOf(rules, row),
                    Column(Label(pitchKey).FontSize(32),
                           PriceTag(item, kGreen).OnTap(Opens(rules, page)).Into(item.objButton),
                           Sign("check", "shop_owned").Into(item.objPurchased))
                        .Gap(12))
            .OnTap(Opens(rules, page))
            .Into(item.buttonClick);
    };
    // isOwned travels through Product's extra arguments to become the last constructor argument of
    // ShopPerkItem.
    return Product<ShopPerkItem>(rules, row, face, isOwned);
}

// The picture is passed in rather than derived from the row, since the callers differ in which
// world's art they want. The product has to be in the catalogue, as Find is dereferenced.
Element PackageBanner(Rules& rules, const char* productId, Tone tone, const std::string& picture, UI_TYPE page) {
    const ShopObject& row = *Catalogue(rules).Find(productId);
    return Product<ShopRow>(rules, row, [=, &rules, &row](ShopRow& item) {
        return Banner(tone, picture, ProductTitleKey(row.ProductId), PackageContents(rules, row.ProductId, 72),
                      PriceTag(item, kGreen).Width(280).OnTap(Opens(rules, page)));
    });
}

Element ShopFactoryManager(Rules& rules) {
    return PerkTile(rules, PRODUCT_ID_FACTORY_MANAGER, &GameData::IsFactoryManagerPurchased, kBlue,
                    "shop_factory_manager_pitch", UI_TYPE::FactoryManagerInfo);
}

Element ShopMarketExpert(Rules& rules) {
    return PerkTile(rules, PRODUCT_ID_MARKET_EXPERT, &GameData::IsMarketExpertPurchased, kOrange,
                    "shop_market_expert_pitch", UI_TYPE::MarketExpertInfo);
}

Element WestWorldHireCard(Rules& rules) {
    return AmountTile(rules, *Catalogue(rules).Find(PRODUCT_ID_WEST_WORLD_HIRE_CARD), kOrange).Holding(BestSeal());
}

Element WestWorldPackageCommonInShop(Rules& rules, const ShopObject& row, Tone tone) {
    const auto open = [&rules, &row] {
        // The packages share one page type, and the show event carries no product. The id is
        // therefore stored before the event is raised, so that it already names the tapped package
        // when the page opens.
        rules.Get<GlobalDataManager>().currentWestWorldPackageId = row.ProductId;
        Opens(rules, UI_TYPE::WestWorldPackageCommon)();
    };
    return Product<ShopRow>(rules, row, [=, &rules, &row](ShopRow& item) {
        return Tile(tone, Heading(ProductTitleKey(row.ProductId)), PackageCrew(rules, row.ProductId, 200),
                    PriceTag(item, kGreen).OnTap(open))
            .OnTap(open);
    });
}

Element ShopSmallTownPackage(Rules& rules) {
    return PackageBanner(rules, PRODUCT_ID_SMALL_TOWN_PACKAGE, kPink,
                         ProductPicture(PRODUCT_ID_SMALL_TOWN_PACKAGE, false), UI_TYPE::SmallTownPackage);
}

Element SmallTownShopBox(Rules& rules) {
    return Shelf(
        "TownBoxes", "shop_section_boxes", {},
        Grid(3, EachProduct(rules, Type::SMALL_TOWN_BOX, [&](const ShopObject& row) { return BoxTile(rules, row); })));
}

Element SmallTownShopExperienceTime(Rules& rules) {
    return Shelf("TownTime", "shop_section_time", {},
                 Grid(3, EachProduct(rules, Type::SMALL_TOWN_TIME,
                                     [&](const ShopObject& row) { return TimeTile(rules, row, kPurple); })));
}

Element ManagerCardTile(Rules& rules, const ShopObject& row) {
    const auto face = [](ShopSmallTownManagerCardItem& item) {
        // A slot's row does not say which manager it offers, as that is rolled while the game
        // runs. The portrait starts empty and is handed to the item to fill.
        const Element portrait = Picture({}, kPictureSize)
                                     .Into(item.image)
                                     .Named("Info")
                                     .Holding(Icon("info", 52).Pinned(1, 0, {-14, 26}))
                                     .OnTap([&item] { item.ShowManagerInfo(); });
        return Tile(
            kBlue, Heading().Into(item.textName), portrait,
            Column(Pill(kNavy, Label().FontSize(32).Into(item.textMax)), BuyButton(item, kGold).Into(item.buyBtn))
                .Gap(12));
    };
    Channels& channels = rules.Get<Channels>();
    // Product takes its extra arguments by value and captures them, so std::ref is what makes the
    // item share the one ManagerSo and the live channels instead of copies.
    return Product<ShopSmallTownManagerCardItem>(rules, row, face, std::ref(rules.Get<ManagerSo>()),
                                                 std::ref(channels.uiShowSE), std::ref(channels.noticeSE));
}

Element ManagerCardShelf(Rules& rules) {
    return Stack().Named("ManagerCards").Prepared([&rules](Node& node) {
        // The component sits on the outer node and the visible shelf is built inside it as
        // section.body, so switching the body off would leave the component's own node active.
        auto& section = node.Add<SmallTownShopManagerCard>(rules.Get<ShopSo>());
        const Element timer =
            Row(Pill(kNavy, Icon("clock", 48), Label().FontSize(34).Into(section.refreshTimeText)), Spacer(),
                kit::Button(kBlue, Icon("refresh", 56), "shop_manager_card_reroll")
                    .Named("Reroll")
                    .Height(100)
                    .OnTap(Opens(rules, UI_TYPE::ShopManagerCardRefresh)));
        const Element slots = EachProduct(rules, Type::SMALL_TOWN_MANAGER, [&](const ShopObject& row) {
            // The slots all go into the same shopBoxItems, so the section can reach each of them
            // after a roll.
            return ManagerCardTile(rules, row).Into(section.shopBoxItems);
        });
        Build(node, Shelf("Offer", "shop_section_managers", {}, Column(Grid(3, slots), timer)).Into(section.body));
        Listen(rules.Get<Channels>().intervalVoidSo, section, &SmallTownShopManagerCard::Interval);
        Listen(rules.Get<Channels>().shopManagerCardRefreshSE, section, &SmallTownShopManagerCard::DiamondRefresh);
    });
}

}  // namespace

Element Shelves(Rules& rules, const Element& shelves) {
    return Scroll(Column(shelves).Gap(34)).With([&rules](Node& node) {
        auto& all = node.Add<ShopShelves>();
        Channels& channels = rules.Get<Channels>();
        // Four things can make a shelf out of date: time passing, a changed balance, a finished
        // purchase and the store becoming ready with its local prices. A display that changes for
        // another reason needs its channel added here.
        Listen(channels.intervalVoidSo, all, &ShopShelves::OnRefresh);
        Listen(channels.balanceUpdatedSE, all, &ShopShelves::OnRefresh);
        Listen(channels.shopBuySuccessSE, all, &ShopShelves::OnRefresh);
        Listen(channels.iapInitializedSE, all, &ShopShelves::OnRefresh);
    });
}

Element ShopVipBanner(Rules& rules) {
    return Product<ShopVip>(rules, *Catalogue(rules).Find(PRODUCT_ID_VIP), [&rules](ShopVip& item) {
        // The foot stacks the offer, the daily chest and the sign that it has been taken, and
        // ShopVip is given all three to choose from. The price opens the VIP page, while the chest
        // button calls the item directly.
        const Element foot = Stack(PriceTag(item, kGreen).OnTap(Opens(rules, UI_TYPE::VipInfo)).Into(item.objButton),
                                   kit::Button(kGold, Icon("chest", 72), "shop_vip_open_chest")
                                       .Named("DailyBox")
                                       .OnTap([&item] { item.OnOpenChest(); })
                                       .Holding(RedDot())
                                       .Into(item.objButtonVipChest),
                                   Sign("check", "shop_vip_obtained").Into(item.objVipObtained))
                                 .MinSize(280, 0);
        return Banner(kPink, ProductPicture(PRODUCT_ID_VIP, false), std::string("shop_title_") + PRODUCT_ID_VIP,
                      Body("shop_vip_pitch").Left(), foot);
    });
}

Element ShopBox(Rules& rules, const OnHeading& onHeading) {
    const Element boxes = EachProduct(rules, Type::BOX, [&](const ShopObject& row) {
        // Outside the west world every BOX row is shown. Inside it a row must also be listed in
        // WEST_WORLD_SHOP_BOX, so a new box stays hidden there until its id is added; an empty
        // Element takes the place of a skipped row.
        const bool isSoldHere = !IsInWestWorld(rules) || std::ranges::count(WEST_WORLD_SHOP_BOX, row.ProductId) > 0;
        return isSoldHere ? BoxTile(rules, row) : Element();
    });
    return Shelf("Boxes", "shop_section_boxes", onHeading, Grid(3, boxes));
}

Element ShopPerks(Rules& rules) {
    return Shelf("Perks", "shop_section_forever", {}, Grid(2, ShopFactoryManager(rules), ShopMarketExpert(rules)));
}

Element ShopAdTicket(Rules& rules) {
    return Shelf("Tickets", "shop_section_tickets", {},
                 Column(Row(Label("shop_tickets_note").FontSize(32),
                            Balance(rules, "ad_ticket", &StorageDataSo::ADTicketBalance)),
                        Grid(3, EachProduct(rules, Type::AD_TICKET,
                                            [&](const ShopObject& row) { return AmountTile(rules, row, kPurple); }))));
}

Element ShopHireCard(Rules& rules, const OnHeading& onHeading) {
    // Not const, because Holding adds the west world's extra card to this same grid, which then
    // has three columns instead of two.
    Element tiles =
        Grid(IsInWestWorld(rules) ? 3 : 2,
             EachProduct(rules, Type::HIRE_CARD, [&](const ShopObject& row) { return AmountTile(rules, row, kTeal); }));
    if (IsInWestWorld(rules)) tiles.Holding(WestWorldHireCard(rules));
    return Shelf("HireCards", "shop_section_hire_cards", onHeading, tiles);
}

Element ShopDiamond(Rules& rules, const OnHeading& onHeading) {
    constexpr int kSmallPacks = 3;
    const auto rows = Catalogue(rules).OfType(Type::DIAMOND);
    const Element packs = Each(static_cast<int>(rows.size()), [&](int index) {
        const ShopObject& row = *rows[index];
        // Has to come before the paid layout, since a free row must get the advert and the wait in
        // place of a buy button.
        if (row.ProductCostType == SHOP_PRODUCT_COST_TYPE::TIME) return FreeDiamondTile(rules, row);
        // The index counts the free row too. With the rows free, A, B, C, the packs A and B at 1
        // and 2 are kIndigo, and C at 3 is kOrange.
        Element tile = AmountTile(rules, row, index < kSmallPacks ? kIndigo : kOrange);
        // Compares addresses to find the last row, which gets the seal. If the free row were last,
        // no pack would carry it, as that row has already returned above.
        return &row == rows.back() ? tile.Holding(BestSeal()) : tile;
    });
    return Shelf("Diamonds", "shop_section_diamonds", onHeading, Grid(3, packs));
}

Element ShopCoinTime(Rules& rules, const OnHeading& onHeading) {
    return Shelf("CoinTime", "shop_section_time", onHeading,
                 Grid(3, EachProduct(rules, Type::COIN_TIME,
                                     [&](const ShopObject& row) { return TimeTile(rules, row, kBlue); })));
}

Element WestWorldPackages(Rules& rules) {
    // One colour for each package, by position. A fifth id in WestWorldPackageIDPairs would make
    // at() throw until a colour is added.
    constexpr std::array kTones{kOrange, kTeal, kRed, kPurple};
    const Element tiles = Each(static_cast<int>(WestWorldPackageIDPairs.size()), [&](int index) {
        const ShopObject& row = *Catalogue(rules).Find(WestWorldPackageIDPairs.at(index));
        return WestWorldPackageCommonInShop(rules, row, kTones.at(index));
    });
    // The first package appears twice: as the banner, which opens its own page, and again as the
    // first tile of the grid, which opens the common one.
    const char* featured = WestWorldPackageIDPairs.front();
    return Element().Holding(
        PackageBanner(rules, featured, kOrange, ProductPicture(featured, true), UI_TYPE::WestWorldPackage)
            .Named("FeaturedPackage"),
        Shelf("Packages", "shop_section_packs", {}, Grid(2, tiles)));
}

Element SmallTownShelves(Rules& rules) {
    // Groups the shelves without a scroll of its own; the caller has to wrap them in Shelves to
    // have them refreshed.
    return Element().Holding(
        ShopSmallTownPackage(rules),
        Row(Label("shop_town_coins").FontSize(32), Balance(rules, "experience", &StorageDataSo::SmallTownBalance))
            .Margin({0, -10}),
        SmallTownShopBox(rules), ManagerCardShelf(rules), SmallTownShopExperienceTime(rules));
}

Element ShopOffLine(Rules& rules) {
    // Unlike ShopDiamond, this gives a TIME row the same AmountTile as the paid ones, and adds
    // neither the colour change nor the seal.
    return Grid(
        3, EachProduct(rules, Type::DIAMOND, [&](const ShopObject& row) { return AmountTile(rules, row, kIndigo); }));
}

}  // namespace merrodale
