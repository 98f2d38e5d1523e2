/*
 * Builds the scrolling blueprints tab, with one card for each playable festival type.
 * FestivalBlueprintsTab makes the cards, and BuildCard fills each with a poster, the terms, a lock
 * notice and two buttons. Into ties these elements to the fields of a BlueprintCard component,
 * whose OnRefresh runs whenever festivalClipUpdateSE is raised.
 */
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "modes/festival/festival_art.h"
#include "modes/festival/festival_so.h"
#include "modes/festival/pages/festival_content_blue_print_item.h"
#include "modes/festival/pages/festival_tabs_layout.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

using BlueprintCard = FestivalContentBluePrintItem;

Element Terms(BlueprintCard& card) {
    // The pointer is taken by reference so that Into gets the card's own field; with a copy, the
    // field would stay unset.
    const auto amount = [](Text*& text) { return Label().FontSize(36).Into(text); };
    const Element rewards = Pill(kNavy, amount(card.textRewardBuildCard), amount(card.textRewardEmpirical),
                                 Icon("chest", 60).Into(card.objFreeChest))
                                .Gap(24)
                                .Anchored(Align::kStart);
    return Column(Row(amount(card.textRequiredWeedProduct), amount(card.textRequiredWeedCake),
                      amount(card.textRequiredWeedWine)),
                  Caption().Left().Into(card.textRequiredBuildTime), rewards)
        .Gap(4);
}

Element Buttons(BlueprintCard& card) {
    // Both buttons are built whatever the type's state, and their taps keep a reference to card,
    // which has to live as long as they do.
    return Row(kit::Button(kBlue, Icon("blueprint", 64), Label().Into(card.textClipBtnTip))
                   .Named("Clips")
                   .Height(104)
                   .Grow()
                   .Into(card.clipBtn)
                   .OnTap([&card] { card.ShowClip(); })
                   .Holding(RedDot().Into(card.ObjRedPoint)),
               kit::Button(kGreen, "festival_unlock").Named("Unlock").Height(104).Into(card.UnLockBtn).OnTap([&card] {
                   card.UnLock();
               }));
}

void BuildCard(Node& node, Rules& rules, FESTIVAL_ORDER_TYPE type) {
    Channels& channels = rules.Get<Channels>();
    // The component is added before the elements are made, because Terms and Buttons tie them to
    // its fields.
    auto& card =
        node.Add<BlueprintCard>(rules.Get<FestivalSo>(), rules.Get<FestivalOrderSo>(), channels.uiShowSE, type);
    const Element poster =
        Icon(FestivalPicture(type), 340)
            .Anchored(Align::kCenter, Align::kCenter)
            .Into(card.imageIcon)
            .Holding(
                Pill(kNavy, Label().FontSize(32).Into(card.textLevel)).Pinned(0.5f, 1, {0, -14}).Into(card.objLevel));
    // The terms and the lock notice are both built in every card; objMain and objLocked give the
    // component a handle on each as a whole.
    const Element words =
        Column(Row(Label(Format("festival_title_{0}", type)).FontSize(44).Left().Grow(),
                   Stars(FestivalSo::kMostStars, 36).Anchored(Align::kEnd, Align::kCenter).Into(card.starObj)),
               Terms(card).Into(card.objMain),
               Row(Icon("lock", 72), Body().FontSize(34).Left().Grow().Into(card.textLockedDesc)).Into(card.objLocked),
               Buttons(card))
            .Gap(12)
            .Grow()
            .Content(Align::kAuto, Align::kCenter);
    Build(node, Row(poster, words).Gap(26));
    // RandomClip and CompoundClips both raise this channel, and it carries no type, so every card
    // refreshes after either.
    Listen(channels.festivalClipUpdateSE, card, &BlueprintCard::OnRefresh);
}

}  // namespace

Element FestivalBlueprintsTab(Rules& rules) {
    const auto card = [&rules](int index) {
        const FESTIVAL_ORDER_TYPE type = FestivalSo::PlayableTypes()[index];
        // type is captured by value because it is a local of this call, while rules is held by
        // reference and must outlive the preparation.
        return Card(kWhite).Named(EnumName(type)).Prepared([&rules, type](Node& node) {
            BuildCard(node, rules, type);
        });
    };
    return Scroll(Column(Each(static_cast<int>(FestivalSo::PlayableTypes().size()), card))).Named("FestivalBlueprints");
}

}  // namespace merrodale
