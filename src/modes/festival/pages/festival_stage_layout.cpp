/*
 * Builds the site dialog with one card for each of STAGE_1 and STAGE_2. The page and card
 * components are added before the elements that fill their fields. Build, advert and complete act
 * on FestivalStageSo only; the cards are redrawn when festivalStageUpdatedSE or the interval makes
 * the page refresh them.
 */
#include "commerce/adverts/advert_button.h"
#include "commerce/adverts/button_ad_ticket.h"
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "modes/festival/festival_stage_so.h"
#include "modes/festival/pages/festival_pages.h"
#include "modes/festival/pages/festival_stage.h"
#include "modes/festival/pages/festival_stage_item.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

void BuildStepCard(Node& node, Rules& rules, FESTIVAL_STAGE step) {
    auto& site = rules.Get<FestivalStageSo>();
    auto& card = node.Add<FestivalStageItem>(site, rules.Get<FestivalOrderSo>(), step);
    const Element words =
        Column(Heading(Format("festival_title_{0}", step)).Left(), Body().FontSize(34).Left().Into(card.textDesc),
               Label().Left().Into(card.textBuildCountDown))
            .Gap(6)
            .Grow()
            .Content(Align::kAuto, Align::kCenter);
    // Price and build button form one element, so that objWaiting shows and hides them together.
    const Element waiting =
        Row(Well(Label().FontSize(48).Into(card.textPrice)).Grow().Content(Align::kCenter, Align::kCenter),
            kit::Button(kGreen, Icon("hammer", 72), "festival_build")
                .Named("Build")
                .Grow()
                .Into(card.buttonBuild)
                .OnTap([&site] { site.Build(); }));
    Build(node,
          Row(Picture(Format("model:festival/{0}", step), 300), words,
              Icon("check", 110).Anchored(Align::kCenter, Align::kCenter).Into(card.objIconCompleted)),
          ProgressBar(kGreen, Outlined().Into(card.textProgressBuild)).Into(card.progressBuild),
          Element(waiting).Into(card.objWaiting),
          AdvertButton(rules, [&site] { site.SpeedUpByAdvert(); }).Into(card.buttonAdTicket),
          kit::Button(kGold, Icon("check", 72), "festival_complete")
              .Named("Complete")
              .Into(card.buttonComplete)
              .OnTap([&site] { site.Complete(); }));
}

}  // namespace

void BuildFestivalStage(Node& root, Rules& rules) {
    auto& page = root.Add<FestivalStage>();
    // `step` is a parameter of this lambda, so the Prepared callback takes a copy that stays valid
    // after the lambda returns.
    const auto card = [&](FESTIVAL_STAGE step) {
        return Card(kWhite)
            .Named(EnumName(step))
            .Prepared([&rules, step](Node& node) { BuildStepCard(node, rules, step); })
            .Into(page.festivalStageItems);
    };
    // Closing goes through the page, which waits a moment, and not straight to the dialog.
    const Header header = Header("festival_site_title").Toned(kPink).Emblem(Icon("festival"), kPurple).OnClose([&page] {
        page.OnClose();
    });
    // The dialog's own show component is kept by address; FestivalStage needs it in OnClose.
    page.dialogShow = &Dialog(root, header, Body("festival_site_purpose").FontSize(34), card(FESTIVAL_STAGE::STAGE_1),
                              card(FESTIVAL_STAGE::STAGE_2))
                           .show;

    Channels& channels = rules.Get<Channels>();
    // The interval keeps the countdown and the bar moving; the stage channel makes a new stage
    // show without waiting for it.
    Listen(channels.intervalVoidSo, page, &FestivalStage::OnRefresh);
    Listen(channels.festivalStageUpdatedSE, page, &FestivalStage::OnRefresh);
}

}  // namespace merrodale
