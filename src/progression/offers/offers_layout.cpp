/*
 * Builds the content of five offer pages. Each builder adds the page's component to the root first
 * and then the dialog, whose elements write their widgets into the component's public pointers
 * through Into. OnEnable and OnInterval rely on those pointers, so each must be filled here before
 * the page is enabled. Taps go to the component, while the news that a paid offer was granted
 * comes back through the channels of OfferSo.
 */
#include "progression/offers/offers_layout.h"

#include "commerce/adverts/advert_button.h"
#include "commerce/rewards/box_reward_so.h"
#include "commerce/rewards/reward_art.h"
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/rules.h"
#include "progression/offers/material_offer.h"
#include "progression/offers/offer_page.h"
#include "progression/offers/offer_so.h"
#include "progression/offers/showcase_layout.h"
#include "progression/offers/special_offer.h"
#include "progression/offers/special_package.h"
#include "progression/offers/visitor_pages.h"
#include "ui/kit/kit.h"
#include "ui/pages/dialog_show.h"
#include "ui/widgets/delay_show.h"

namespace merrodale {

using namespace kit;

namespace {

constexpr char kCoins[] = "model:treasure/coin_heap";
constexpr char kGems[] = "model:treasure/gem_heap";

// Page must be constructible from OfferPage::Links and have an OnInterval, which is tied to the
// interval channel here to keep prices and time left fresh.
template <class Page>
Page& AddOfferPage(Node& root, Rules& rules) {
    auto& page = root.Add<Page>(OfferPage::Links{rules.Get<StorageDataSo>(), rules.Get<ShopSo>(), rules.Get<IAPSo>(),
                                                 rules.Get<RewardSendSo>()});
    Listen(rules.Get<Channels>().intervalSo, page, &Page::OnInterval);
    return page;
}

// Wraps an answer whose own method leaves the dialog open. The answer runs before the close.
// DialogShow is looked up at the tap and not here, because the builders call this before Dialog
// has run. The root is held by reference and must outlive the button.
std::function<void()> ThenClose(Node& root, std::function<void()> answer) {
    return [&root, answer] {
        answer();
        root.Get<DialogShow>()->OnClose();
    };
}

// The refusal keeps a width of 330 and the advert takes the rest of the row. Only the refusal gets
// a DelayShow, so the advert is offered first.
Element Answers(const std::function<void()>& refuse, Element advert) {
    const auto comesLate = [](Node& button) { button.Add<DelayShow>(); };
    return Row(kit::Button(kBlue, "offer_refuse").Named("Refuse").Width(330).OnTap(refuse).With(comesLate),
               advert.Grow());
}

// Both kinds of investor share these positions and the height of 500, so the dialog keeps its
// shape whichever one is shown.
Element Investor(Tone tone, const char* figure, const char* wealth) {
    return Showcase(tone, 500).Holding(Icon(wealth, 390).Pinned(0.69f, 0.58f), Icon(figure, 540).Pinned(0.28f, 0.46f));
}

// The amount is an element and not a number, so a card can hold a label that the page fills later,
// a fixed count or a translated text.
Element Goods(Tone tone, const std::string& icon, Element amount) {
    return Card(tone, Picture(icon, 130), amount).Padding({8, 16, 8, 22}).Gap(2);
}

Element Count(int count) {
    return Label().Literal(std::to_string(count));
}

}  // namespace

// Both investors are laid out, and VipInvestor::OnEnable leaves one of them active, chosen by the
// saved type.
void BuildVipInvestor(Node& root, Rules& rules) {
    auto& page =
        root.Add<VipInvestor>(rules.Get<StorageDataSo>(), rules.Get<GlobalConfigDataManager>(),
                              rules.Get<RewardSendSo>(), rules.Get<GuideSo>(), rules.Get<Channels>().vipInvestorSE);
    // The refusal only sends the investor away, so it needs the wrapper. OnClickObtain closes the
    // dialog itself and is passed on unwrapped below.
    const auto refuse = ThenClose(root, [&page] { page.OnClickRefuse(); });
    // The header's close and the refuse button share one answer, so closing the dialog from its
    // header counts as a refusal.
    Dialog(root, Header("investor_title").Toned(kPurple).OnClose(refuse),
           Investor(kGreen, "model:figures/investor_coin", kCoins).Into(page.objCoinInvestor),
           Investor(kBlue, "model:figures/investor_diamond", kGems).Into(page.objDiamondInvestor),
           Body("investor_desc"), Pill(kNavy, Highlight().FontSize(76).Into(page.textInvestCount)).Padding({56, 10}),
           Answers(refuse, AdvertButton(rules, [&page] { page.OnClickObtain(); }).Into(page.buttonAdTicket)));
}

void BuildShoppingBus(Node& root, Rules& rules) {
    auto& page = root.Add<ShoppingBus>(rules.Get<StorageDataSo>(), rules.Get<GlobalConfigDataManager>(),
                                       rules.Get<Channels>().cameraViewChangeSE);
    // Here the advert's answer is wrapped as well as the refusal; without that the dialog would
    // stay open once the guests were added.
    const auto refuse = ThenClose(root, [&page] { page.OnClickRefuse(); });
    // Spaces the guests evenly and alternates between two heights. Index 1 gives guest_3 at 0.7
    // and 0.68, index 2 gives guest_6 at 0.8 and 0.72.
    const auto guest = [](int index) {
        return Icon(Format("model:figures/guest_{0}", index * 3), 230)
            .Pinned(0.6f + 0.1f * index, 0.72f - 0.04f * (index % 2));
    };
    Dialog(root, Header("bus_title").Emblem(Icon("bus"), kTeal).OnClose(refuse),
           Showcase(kBlue, 480)
               .Holding(Icon("model:vehicles/bus", 540).Pinned(0.35f, 0.55f), Each(4, guest),
                        Highlight().FontSize(60).Into(page.textGuestCount).Pinned(0.76f, 0.15f).Tilted(6)),
           Body("bus_desc"),
           Answers(refuse,
                   AdvertButton(rules, ThenClose(root, [&page] { page.OnClickObtain(); })).Into(page.buttonAdTicket)));
}

void BuildSpecialOffer(Node& root, Rules& rules) {
    auto& page = AddOfferPage<SpecialOffer>(root, rules);
    // The bar that strikes out the old price. The price label holds it, so it disappears too when
    // OnInterval hides that label.
    const Element strike =
        Stack().Height(7).Floating().Anchored(Align::kStretch, Align::kCenter).Plated(kRed, Finish::kFlat, 4).Tilted(8);
    // The buy button and the bought text both have a place in the dialog. SpecialOffer::OnInterval
    // shows the text while time without adverts is left, and the button otherwise.
    Dialog(
        root, Header("special_offer_title").Toned(kRed),
        Showcase(kPink, 480)
            .Holding(Icon(kCoins, 300).Pinned(0.19f, 0.66f), Icon("no_adverts", 170).Pinned(0.87f, 0.62f).Tilted(-10),
                     Icon("model:treasure/diamonds?size=5", 470).Pinned(0.5f, 0.44f),
                     Seal(kGold, "special_offer_discount").Size(190).FontSize(52).Pinned(0, 0, {70, 70}).Tilted(12),
                     ShowcaseTime(Row(Label().FontSize(36).Into(page.textCountDownTitle),
                                      Label().FontSize(36).Into(page.textCountDown))
                                      .Gap(12))),
        Grid(3, Goods(kOrange, "coin", Label().Into(page.textCoins)),
             Goods(kBlue, "diamond", Label().Into(page.textDiamonds)),
             Goods(kPurple, "no_adverts", "special_offer_no_adverts")),
        Body("special_offer_desc"),
        kit::Button(kGreen,
                    Label().Into(page.textPriceNonDiscount).Anchored(Align::kCenter, Align::kCenter).Holding(strike),
                    Title().Into(page.textPrice))
            .Named("BuyOffer")
            .Gap(28)
            .Height(144)
            .Into(page.transformButton)
            .OnTap([&page] { page.OnSendReward(); }),
        Heading("special_offer_bought").Into(page.textTip));
    // The tap above only asks for the purchase. The page celebrates and closes when OfferSo has
    // granted the product.
    Listen(rules.Get<OfferSo>().specialOfferBought, page, &SpecialOffer::OnBought);
}

void BuildMaterialOffer(Node& root, Rules& rules) {
    auto& page = AddOfferPage<MaterialOffer>(root, rules);
    // This is the box id that OfferSo sends, so the picture matches the box that arrives.
    const std::string box = BoxIcon(rules.Get<BoxRewardSo>().table, CommonType::REWARD_BOX_ID_SUPER, false);
    // The cakes and wines are read from the constants that OfferSo adds to the balances, so the
    // cards follow a change there. The diamonds are filled in by the page.
    Dialog(root, Header("material_offer_title").Toned(kPurple),
           Showcase(kOrange, 480)
               .Holding(Icon("weed_cake", 240).Pinned(0.18f, 0.6f).Tilted(8),
                        Icon("weed_wine", 260).Pinned(0.83f, 0.56f).Tilted(-10), Icon(box, 430).Pinned(0.5f, 0.46f),
                        Seal(kRed, "material_offer_seal").Size(180).FontSize(38).Pinned(0, 0, {70, 70}).Tilted(12),
                        ShowcaseTime(Label().Into(page.textCountDown))),
           Grid(4, Goods(kPink, "weed_cake", Count(OfferSo::kMaterialOfferCakes)),
                Goods(kTeal, "weed_wine", Count(OfferSo::kMaterialOfferWines)),
                Goods(kBlue, "diamond", Label().Into(page.textDiamonds)), Goods(kPurple, box, Count(1)))
               .Gap(16),
           Body("material_offer_desc"),
           kit::Button(kGreen, Title().Into(page.textPrice))
               .Named("BuyOffer")
               .Height(144)
               .Into(page.transformButton)
               .OnTap([&page] { page.OnSendReward(); }));
    Listen(rules.Get<OfferSo>().materialOfferBought, page, &MaterialOffer::OnBought);
}

// No purchase is involved, so there is no OfferSo channel to listen to: the tap grants the gift
// and closes the page in one go.
void BuildSpecialPackage(Node& root, Rules& rules) {
    auto& page = AddOfferPage<SpecialPackage>(root, rules);
    // OnInterval writes this number into a sprite tag, so it has to be set before the text is
    // shown.
    page.coinIcon = rules.Get<GlobalConfigDataManager>().GetCoinIcon();
    Dialog(root, Header("special_package_title").Toned(kTeal),
           Showcase(kPurple).Holding(Icon(kCoins, 280).Pinned(0.2f, 0.62f), Icon(kGems, 260).Pinned(0.8f, 0.62f),
                                     Icon("gift", 320).Pinned(0.5f, 0.46f),
                                     ShowcaseTime(Label().Into(page.textCountDown))),
           Body("special_package_desc"), Pill(kNavy, Highlight().Into(page.textReward)).Padding({48, 10}),
           kit::Button(kGreen, Heading("task_claim"))
               .Named("ClaimPackage")
               .Height(136)
               .Into(page.transformButton)
               .OnTap([&page] { page.OnSendReward(); }));
}

}  // namespace merrodale
