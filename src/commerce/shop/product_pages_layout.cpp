/*
 * Builds the dialogs that describe a single product and sell it. Each public builder picks a
 * product id, a tone and some details, and they all end in BuildProductPage, which adds the title
 * and the purchase button for that same id. Perks go through BuildPerkPage, and the packages of
 * WestWorldPackageIDPairs through BuildWestWorldPackagePage. The small-town package calls
 * BuildProductPage directly, as it shows both a picture and its contents.
 */
#include "commerce/commerce_pages.h"
#include "commerce/purchases/purchase.h"
#include "commerce/rewards/reward_send_so.h"
#include "commerce/shop/product_art.h"
#include "commerce/shop/shop_data_so.h"
#include "commerce/shop/west_world_package_common.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/rules.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;
using namespace CommonType;

namespace {

// The icon keeps a fixed size and the column of title and note grows into the rest of the card's
// width.
Element Benefit(const std::string& icon, const char* titleKey, const char* noteKey) {
    return Card(kWhite,
                Row(Icon(icon, 124), Column(Heading(titleKey).Left(), Body(noteKey).FontSize(34).Left()).Gap(0).Grow())
                    .Gap(26))
        .Padding({26, 20, 26, 28});
}

/// Says what a product is, and sells it.
void BuildProductPage(Node& root, Rules& rules, const std::string& productId, Tone tone, const Element& details) {
    // Title and button are both derived from productId, so the page cannot name one product and
    // sell another.
    Dialog(root, Header(Title(ProductTitleKey(productId))).Toned(tone), details, PurchaseButton(rules, productId));
}

// The id needs an entry in ProductPicture's table, or building the page throws. The false only
// matters to pictures whose model starts with "cards".
void BuildPerkPage(Node& root, Rules& rules, const std::string& productId, Tone tone, const Element& benefits) {
    BuildProductPage(
        root, rules, productId, tone,
        Element().Holding(Picture(ProductPicture(productId, false), 380), benefits, Caption("shop_pay_once")));
}

// Shows the managers in place of a product picture, so these ids need no entry in ProductPicture's
// table. Figures and amounts come from the same reward rows.
void BuildWestWorldPackagePage(Node& root, Rules& rules, const std::string& productId) {
    BuildProductPage(root, rules, productId, kOrange,
                     Element().Holding(PackageCrew(rules, productId, 380), PackageContents(rules, productId, 130),
                                       Body("shop_west_package_note")));
}

}  // namespace

void BuildVipInfo(Node& root, Rules& rules) {
    BuildPerkPage(root, rules, PRODUCT_ID_VIP, kPurple,
                  Element().Holding(Benefit("no_adverts", "shop_vip_no_adverts", "shop_vip_no_adverts_note"),
                                    Benefit("model:chests/premium", "shop_vip_daily_box", "shop_vip_daily_box_note")));
}

void BuildFactoryManagerInfo(Node& root, Rules& rules) {
    BuildPerkPage(root, rules, PRODUCT_ID_FACTORY_MANAGER, kBlue,
                  Benefit("moon", "shop_factory_manager_perk", "shop_factory_manager_note"));
}

void BuildMarketExpertInfo(Node& root, Rules& rules) {
    BuildPerkPage(root, rules, PRODUCT_ID_MARKET_EXPERT, kOrange,
                  Benefit("money_bag", "shop_market_expert_perk", "shop_market_expert_note"));
}

// The contents are read from the reward table, so a change to the package's rows shows here
// without a change to the layout.
void BuildSmallTownPackage(Node& root, Rules& rules) {
    const std::string id = PRODUCT_ID_SMALL_TOWN_PACKAGE;
    BuildProductPage(root, rules, id, kTeal,
                     Element().Holding(Picture(ProductPicture(id, false), 400), PackageContents(rules, id, 130),
                                       Body("shop_town_package_note")));
}

// Takes no notice of currentWestWorldPackageId and shows the first package of the list.
void BuildWestWorldPackage(Node& root, Rules& rules) {
    BuildWestWorldPackagePage(root, rules, WestWorldPackageIDPairs.front());
}

/// The page is released when it closes, so each opening builds it for the package that was chosen.
void BuildWestWorldPackageCommon(Node& root, Rules& rules) {
    // A reference to the shared id, which has to be set before the page is opened.
    const std::string& chosen = rules.Get<GlobalDataManager>().currentWestWorldPackageId;
    // The component is added first because its JudgeIfCorrectId decides which package the page is
    // built for.
    const auto& page = root.Add<WestWorldPackageCommon>(chosen);
    // An id that fails the check falls back to the first package, so the page still has a product
    // to show and sell.
    BuildWestWorldPackagePage(root, rules, page.JudgeIfCorrectId() ? chosen : WestWorldPackageIDPairs.front());
}

}  // namespace merrodale
