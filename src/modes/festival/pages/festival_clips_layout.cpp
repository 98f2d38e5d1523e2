/*
 * Builds the node tree of the clip page and connects it to its component. The component is added
 * to the root first, because the elements made afterwards store their widgets in its fields and
 * call its methods on a tap. Listening to festivalClipUpdateSE then keeps the finished page up to
 * date.
 */
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_so.h"
#include "modes/festival/pages/festival_clips.h"
#include "modes/festival/pages/festival_pages.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

Element Puzzle(FestivalClips& page) {
    // The slot number goes unused: the cells are alike, and the page's three vectors are filled in
    // the order the cells are made. Changing that order would put counts on the wrong pictures.
    const auto clip = [&page](int) {
        return Icon({}, 216)
            .Into(page.clipImagesTrans)
            .Holding(Pill(kGreen, Label().FontSize(34).Into(page.clipCounts))
                         .Padding({18, 0})
                         .Pinned(1, 1, {-36, -32})
                         .Into(page.clipBadges));
    };
    return Card(kBlue, Grid(3, Each(FestivalData::kClipSlots, clip)).Gap(16)).Anchored(Align::kCenter);
}

Element NextLevel(FestivalClips& page) {
    // Unlocking and compounding are the same action, so the two buttons differ in label, name and
    // field but both call OnBuild. The tap handler refers to the component itself, which has to
    // live as long as the button.
    const auto compound = [&page](const char* label) {
        return kit::Button(kGreen, Icon("blueprint", 68), label).Grow().OnTap([&page] { page.OnBuild(); });
    };
    return Row(Well(Row(Label().Into(page.textRebuildHire), Label().Into(page.textRebuildBuilds)))
                   .Grow()
                   .Content(Align::kCenter, Align::kCenter),
               compound("festival_unlock").Named("UnlockBlueprint").Into(page.unlockBtn),
               compound("festival_compound").Named("Compound").Into(page.buildBtn));
}

}  // namespace

void BuildFestivalClips(Node& root, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    auto& page = root.Add<FestivalClips>(rules.Get<FestivalSo>(), rules.Get<StorageDataSo>(),
                                         rules.Get<GlobalConfigDataManager>(), channels.showTipsSE);
    const Element rank =
        Row(Heading().Into(page.textLevel), Stars(FestivalSo::kMostStars).Into(page.starTrans), Spacer(),
            IconButton(kBlue, "question").Named("BlueprintTip").Into(page.tipTrans).OnTap([&page] {
                page.ShowFestivalBluePrintTip();
            }))
            .Content(Align::kAuto, Align::kCenter);
    const Element effects = Card(kWhite, Row(Body("festival_order_bonus").FontSize(34).Width(240),
                                             Column(Label().Left().Into(page.textRewardBuildEffect),
                                                    Label().Left().Into(page.textRewardCoinEffect),
                                                    Label().Left().Into(page.textRewardExperienceEffect))
                                                 .Gap(4)
                                                 .Grow()));
    // rewardObj receives the whole effects card and objNextLevel the whole bottom row, so the page
    // can switch each off as one block.
    Dialog(root, Header(Title().Into(page.titleText)).Toned(kPink).Emblem(Icon().Into(page.festivalImage), kPurple),
           rank, Puzzle(page), Element(effects).Into(page.rewardObj), NextLevel(page).Into(page.objNextLevel));
    // OnBuild does not redraw the page; a new level or count appears when this channel is raised
    // or the page is next enabled.
    Listen(channels.festivalClipUpdateSE, page, &FestivalClips::OnRefresh);
}

}  // namespace merrodale
