/*
 * Lays out the pages that managers and administrators share. Into binds each widget to a field of
 * the page, and the page's refresh code later writes through those fields. BuildStaffLevelUp takes
 * its stage from the caller, and StaffStage makes one that is bound to the same page. Button taps
 * go to the page's own methods through lambdas that hold the page by reference, so the page must
 * live as long as its buttons.
 */
#include "progression/managers/staff_pages_layout.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "progression/managers/staff_level_up.h"
#include "ui/effects/screen_effects_layout.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

// The star burst starts hidden because StaffLevelUp::OnLevelUp shows it for the length of its
// clip. Clipping cuts the rays and the burst off at the edge of the plate.
Element StaffStage(StaffLevelUp& page) {
    return Stack(Rays(620).Into(page.bgEffect), Icon({}, 420).Margin(20).Into(page.imageActiveRole),
                 StarBurst().Into(page.levelUpAnim).Hidden(),
                 Pill(kBlue, Label().FontSize(32).Into(page.textTag))
                     .Into(page.imageTag)
                     .Anchored(Align::kStart, Align::kStart)
                     .Margin(18))
        .Plated(kIndigo)
        .Padding({0, 0, 0, 8})
        .With([](Node& node) { Widget::Of(node).clips = true; });
}

// The two prices must stay in a row of their own, since ShowPrices hides the parent of
// textPriceHireCard at full level; anything else put in that row would vanish too. OnUnlock is
// virtual, so the one button does whatever the concrete page decides.
void BuildStaffLevelUp(StaffLevelUp& page, Tone tone, const Element& stage, const Element& effect) {
    Dialog(page.GetNode(), Header(Title().Into(page.textName)).Toned(tone), stage, Body().Into(page.textMachineTip),
           Row(Heading().Into(page.textLevel),
               ProgressBar(kGreen, Outlined().Into(page.textProgress)).Into(page.progressBar).Grow()),
           effect, Row(Heading().Into(page.textPriceSummonCard), Heading().Into(page.textPriceHireCard)).Gap(60),
           kit::Button(kGreen, Heading().Into(page.textButton))
               .Named("ManagerLevelUpButton")
               .Height(136)
               .Into(page.objLevelUpButton)
               .OnTap([&page] { page.OnUnlock(); }));
}

// The braces fill Links by position, so the order here must follow the order that Links expects.
StaffExchange::Links StaffExchangeLinks(Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    return {rules.Get<StorageDataSo>(), rules.Get<GlobalConfigDataManager>(), channels.uiShowSE, channels.toastSE};
}

// dialogShow points at a member of the dialog that is built here, so it may be used only while
// that dialog exists. The shop button's label comes from the caller, while the rest of the page is
// the same for both kinds of staff.
void BuildStaffExchange(StaffExchange& page, Rules& rules, const char* shopLabel) {
    page.dialogShow =
        &Dialog(page.GetNode(), Header("manager_exchange_title").Toned(kPurple), Body("manager_exchange_body"),
                Well(Row(Heading().FontSize(84).Into(page.textDiffSummonCardCost),
                         Heading().FontSize(84).Into(page.textDiffHireCardCost))
                         .Gap(70))
                    .Padding(36),
                Heading().Into(page.textDiamondPrice),
                Row(kit::Button(kGreen, "manager_exchange_buy")
                        .Named("BuyCards")
                        .Into(page.buttonClickDiamond)
                        .OnTap([&page] { page.OnCostDiamond(); }),
                    kit::Button(kGold, shopLabel).Named("GetDiamonds").Into(page.buttonClickOpenShop).OnTap([&page] {
                        page.OnOpenShop();
                    })))
             .show;
    // A balance can change while the page is open, for example after a visit to the shop, and the
    // missing cards and their price must then be shown anew.
    Listen(rules.Get<Channels>().balanceUpdatedSE, page, &StaffExchange::OnRefresh);
}

}  // namespace merrodale
