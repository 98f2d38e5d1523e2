/*
 * Builds the research page: a scrolling path with a card for each strain, and the listeners that
 * keep it current. BuildWeedResearch adds the page component, then AddCard makes a card component
 * for each strain and Facts describes its details. Into ties each widget to a pointer in the card
 * or page, which is how the components reach what is built here. Taps go the other way, through
 * lambdas that call the card.
 */
#include "commerce/adverts/advert_button.h"
#include "commerce/adverts/button_ad_ticket.h"
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "progression/progression_pages.h"
#include "progression/research/weed_research.h"
#include "progression/research/weed_research_content.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

// At two strains to a star, four stars cover all eight levels.
constexpr int kStarCount = 4;

// The lambdas keep a reference to the card, so it must live as long as the widgets do. That holds
// because the card is a component on the node that they are built under.
Element Facts(Rules& rules, WeedResearchContent& card) {
    // The empty star lies beneath and stays whole, while only the upper one goes into
    // imgStarLevels to be partly filled.
    const auto star = [&card](int) { return Stack(Icon("star_empty", 64), Icon("star", 64).Into(card.imgStarLevels)); };
    return Column(
               Heading().Into(card.textName),
               Row(Gain().Into(card.textIncomeCoefficient), Caption().FontSize(32).Into(card.textCustomerIncrPerMin))
                   .Gap(30),
               Row(Each(kStarCount, star)).Gap(6).Into(card.objStarLevelRoot),
               Column(Row(Label().Into(card.textConsumeCoins), Label().Into(card.textConsumeBuildCards)).Gap(40),
                      kit::Button(kGreen, Icon("flask", 72), "weed_research_start")
                          .Named("StartResearch")
                          .Into(card.btnWeedResearch)
                          .OnTap([&card] { card.OnClickStartResearch(); }))
                   .Gap(8)
                   .Into(card.objStartButton),
               Column(
                   ProgressBar(kGreen, Outlined().Into(card.textDevDurationProgress)).Into(card.imgProgress),
                   Caption().Into(card.textDevResearchCountDown),
                   AdvertButton(rules, [&card] { card.OnSpeedUp(); }).Named("SkipResearch").Into(card.buttonAdTicket))
                   .Gap(8)
                   .Into(card.objProgress))
        .Gap(8)
        .Into(card.objMain);
}

// The steps have an order: the card must exist before Into can write to its members, and the
// widgets must be built before Initialize uses them.
void AddCard(Node& path, Rules& rules, WeedResearch& page, WEED_LEVEL_TYPE level) {
    Node& node = path.AddChild(EnumName(level));
    auto& card = node.Add<WeedResearchContent>(
        WeedResearchContent::Links{rules.Get<WeedResearchSo>(), rules.Get<StorageDataSo>(),
                                   rules.Get<GlobalConfigDataManager>(), rules.Get<EventLogManager>()},
        level);
    // The page only points to the cards; their nodes own them. They are added in the order of the
    // strains.
    page.weedResearchItems.push_back(&card);

    const Element picture = Stack(Icon("glow", 270), Icon({}, 230).Into(card.imageWeedIcon))
                                .Size(280)
                                .Plated(kTeal)
                                .Padding({0, 0, 0, 8})
                                .Anchored(Align::kAuto, Align::kCenter);
    // All three parts are built at once, and the card's OnRefresh picks the one to show.
    const Element words = Column(Facts(rules, card), Body("weed_research_locked").Into(card.textWeedResearchTip),
                                 Body("weed_research_unknown").Into(card.objUnknown))
                              .Grow()
                              .Content(Align::kAuto, Align::kCenter);
    // The picture changes sides from card to card: strain 0 has it on the left, strain 1 on the
    // right.
    const bool isLeft = ToInt(level) % 2 == 0;
    Column(Icon({}, 80).Into(card.imageArrow), Card(kWhite, isLeft ? Row(picture, words) : Row(words, picture)))
        .Gap(10)
        .Build(node);
    card.Initialize();
}

}  // namespace

// The page component is added before the path is built, since AddCard puts each card into its
// list.
void BuildWeedResearch(Node& root, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    auto& page = root.Add<WeedResearch>(rules.Get<WeedResearchSo>());
    const Element path = Column().Gap(10).With([&](Node& list) {
        for (const WEED_LEVEL_TYPE level : EnumValues<WEED_LEVEL_TYPE>())
            AddCard(list, rules, page, level);
    });
    FullPage(root, Header("weed_research_page_title").Toned(kTeal), Scroll(path).Into(page.scroll));

    // The interval drives the countdown. A changed balance matters as well, because it decides
    // whether a start button can be pressed.
    Listen(channels.intervalSo, page, &WeedResearch::OnRefresh);
    Listen(channels.balanceUpdatedSE, page, &WeedResearch::RefreshCards);
    Listen(channels.weedResearchUpdatedSE, page, &WeedResearch::RefreshCards);
}

}  // namespace merrodale
