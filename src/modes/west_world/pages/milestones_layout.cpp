/*
 * Builds the entry button, the milestone board, the intro dialog and the milestone page, with the
 * reward cells that fill the page. Each builder adds its component before it describes the
 * elements, because the Into calls write the finished widgets into that component's fields. The
 * board, the intro and the page then listen to the interval channel, which keeps their countdowns
 * moving. Taps go to a method of the component or raise uiShowSE to open another page. The lambdas
 * hold Rules by reference, so Rules must outlive the nodes built here.
 */
#include "commerce/rewards/box_reward_so.h"
#include "engine/scene/listener.h"
#include "engine/widgets/sprite_swap.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "modes/west_world/pages/milestone_reward_item.h"
#include "modes/west_world/pages/west_world_milestone_area.h"
#include "modes/west_world/pages/west_world_milestone_intro.h"
#include "modes/west_world/pages/west_world_milestone_page.h"
#include "modes/west_world/pages/west_world_pages.h"
#include "modes/west_world/west_world_manager.h"
#include "modes/west_world/west_world_milestone_data_so.h"
#include "modes/west_world/west_world_skin.h"
#include "modes/west_world/west_world_state.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

// The full width of a row in RewardGrid; the last row may hold fewer cells.
constexpr int itemCountPerRow = 4;
constexpr char kOutpost[] = "model:frontier/outpost";

WestWorldManager& Manager(Node& node) {
    return *WestWorldManager::Instance(node.GetEngine());
}

// The result keeps a reference to the box table inside BoxRewardSo, so it can be copied freely but
// must not outlive the rules.
MilestoneSo RewardLooks(Rules& rules) {
    return {rules.Get<BoxRewardSo>().table};
}

/// A reward's picture, out of the skin's reach.
Element RewardPicture(Element picture) {
    return picture.Prepared([](Node& node) { node.Add<SpriteSwap>(); });
}

// Takes the caller's pointer by reference and fills it when the pill is built, so the field passed
// in must still exist then. The clock is drawn a little larger than the text: at size 48 it is
// 57.6.
Element CountDown(Text*& text, float size) {
    return Pill(kNavy, Icon("clock", size * 1.2f), Label().FontSize(size).Into(text)).Named("CountDown");
}

// Makes an empty cell whose title, picture and numbers stay blank until
// MilestoneRewardItem::SetValue runs.
Element RewardCell(Rules& rules) {
    return Card(kWhite).Named("Milestone").Width(236).Padding({10, 16, 10, 24}).Gap(10).Prepared([&rules](Node& node) {
        // The component comes first because the elements below store their widgets in its fields,
        // and the tap handler holds a reference to it.
        auto& cell = node.Add<MilestoneRewardItem>(RewardLooks(rules), rules.Get<Channels>().showTipsSE);
        Build(
            node, Label().FontSize(30).Into(cell.title),
            Stack(RewardPicture(Icon({}, 150)).Into(cell.icon),
                  Outlined().FontSize(42).Into(cell.countText).Anchored(Align::kEnd, Align::kEnd).Margin({0, 0, 8, 0})),
            Pill(kNavy, Label().FontSize(30).Into(cell.needText)).Padding({16, 2}),
            Icon("check", 76).Named("Reached").Pinned(0, 0.42f, {38, 0}).Into(cell.toggle),
            Icon("info", 50).Named("Tip").Pinned(1, 0.3f, {-36, 0}).Into(cell.tipBtn).OnTap([&cell] {
                cell.ShowTip();
            }));
    });
}

// The rows are counted by rounding up. Ten milestones give (10 + 3) / 4 = 3 rows, and the min
// gives them 4, 4 and 2 cells. With no milestones the result is 3 / 4 = 0 rows.
Element RewardGrid(WestWorldMilestonePage& page, Rules& rules) {
    const int count = rules.Get<WestWorldMilestoneDataSo>().GetWestWorldMilestoneMaxCount();
    // The column index is not needed, since each cell adds itself to page.rewardItems as it is
    // built. FillRewards pairs that list with the milestone data by index, so the cells must be
    // built in reading order and one for each milestone.
    const auto cell = [&](int) { return RewardCell(rules).Into(page.rewardItems); };
    return Each((count + itemCountPerRow - 1) / itemCountPerRow,
                [&](int row) { return Row(Each(std::min(itemCountPerRow, count - row * itemCountPerRow), cell)); });
}

// One line of the intro: a picture on the left, and beside it the text for the key, taking the
// width that is left.
Element Feature(std::string icon, const char* key) {
    return Card(kWhite, Row(Icon(std::move(icon), 96), Body(key).Left().Grow()));
}

}  // namespace

// The component sits on the outer stack and its entry field points to the column inside. Switching
// the entry off therefore leaves the component's own node active.
Element WestWorldEntry(Rules& rules) {
    return Stack().Named("WestWorld").Prepared([&rules](Node& node) {
        // The reference taken here is used by the Into calls and by the tap handler, so the
        // component has to be added before the button is described.
        auto& state =
            node.Add<WestWorldState>(Manager(node), rules.Get<EventLogManager>(), rules.Get<Channels>().uiShowSE);
        const Element button = MenuButton(kRed, "cowboy_hat", Label().Into(state.stateText))
                                   .Named("WestWorldEntry")
                                   .Into(state.button)
                                   .OnTap([&state] { state.ClickWestWorld(); });
        // The red dot is stacked on the button within the same 124 square, so it moves with the
        // button, while the time stands in its own pill below.
        Column(Stack(button, RedDot().Into(state.redPoint)).Size(124),
               Pill(kNavy, Label().FontSize(24).Into(state.timeText)).Padding({8, 4}))
            .Gap(16)
            .Into(state.entry)
            .Build(node);
    });
}

// The whole board is one tap target that opens the milestone page. The caller gives it a size and
// a place.
Element MilestoneArea(Rules& rules) {
    return Row()
        .Named("MilestoneArea")
        .Plated(kIndigo)
        .Padding({26, 10, 16, 20})
        .Prepared([&rules](Node& node) {
            Channels& channels = rules.Get<Channels>();
            const auto& milestones = rules.Get<WestWorldMilestoneDataSo>();
            // Adding this component also starts the visit's bookkeeping, as its OnCreate sets the
            // current round and logs the entry. Building a second board would do both again.
            auto& area = node.Add<WestWorldMilestoneArea>(Manager(node), milestones, RewardLooks(rules),
                                                          rules.Get<EventLogManager>());
            // The stars are as many as the milestones, so SetLit can take the number reached as it
            // is.
            Build(
                node,
                Column(Row(Stars(milestones.GetWestWorldMilestoneMaxCount(), 42).Into(area.milestoneItems), Spacer(),
                           CountDown(area.countDownText, 28).Padding({12, 2, 18, 2}))
                           .Gap(0),
                       ProgressBar(kGold, Outlined().FontSize(34).Into(area.progressText)).Into(area.milestoneProgress))
                    .Gap(8)
                    .Grow(),
                RewardPicture(Picture({}, 104)).Into(area.milestoneIcon));
            // The interval keeps the countdown going even when no coins come in.
            Listen(channels.intervalVoidSo, area, &WestWorldMilestoneArea::SetShowState);
            // A change of balance moves the bar at once, without waiting for the next interval.
            // Both channels run the same refresh, which is why it must be cheap to repeat.
            Listen(channels.balanceUpdatedSE, area, &WestWorldMilestoneArea::SetShowState);
        })
        .OnTap([&rules] { rules.Get<Channels>().uiShowSE.Raise({UI_TYPE::WestWorldMilestoneReward}); });
}

// The text is fixed, apart from the countdown. The page component must be added before the dialog
// is described, since CountDown writes into its countDownText.
void BuildWestWorldMilestoneIntro(Node& root, Rules& rules) {
    AddWestWorldSkin(root);
    auto& page = root.Add<WestWorldMilestoneIntro>(Manager(root));
    Dialog(
        root, "MilestoneRewardShowTitle", Picture(kOutpost, 600).Margin({0, -70}),
        Column(Feature("cowboy_hat", "west_world_intro_factory"),
               Feature("westworld_coin", "west_world_intro_milestones"), Feature("diamond", "west_world_intro_rewards"))
            .Gap(14),
        CountDown(page.countDownText, 48));
    // The page also refreshes itself when it is enabled, so the time is right before the first
    // interval arrives.
    Listen(rules.Get<Channels>().intervalVoidSo, page, &WestWorldMilestoneIntro::RefreshCountDown);
}

// Builds both forms of the page at once, the one for looking and the one for collecting.
// WestWorldMilestonePage::OnEnable then chooses which parts are seen.
void BuildWestWorldMilestonePage(Node& root, Rules& rules) {
    AddWestWorldSkin(root);
    Channels& channels = rules.Get<Channels>();
    auto& page = root.Add<WestWorldMilestonePage>(
        WestWorldMilestonePage::Links{Manager(root), rules.Get<WestWorldMilestoneDataSo>(),
                                      rules.Get<GlobalDataManager>(), rules.Get<EventLogManager>(), channels.uiShowSE});

    // The introductions and the countdown belong to the looking form and the best score to the
    // collecting form, so the column never shows all four.
    const Element words =
        Column(Body("west_world_introduce_1").FontSize(34).Left().Into(page.introduce1),
               Body("west_world_introduce_2").FontSize(34).Left().Into(page.introduce2),
               Heading().Wrapping().Into(page.bestText), CountDown(page.countDownText, 38).Into(page.countDownArea))
            .Content(Align::kAuto, Align::kCenter)
            .Grow();
    const Element banner = Card(kPaper, Row(Icon(kOutpost, 400).Margin({0, -20}), words));
    // Join and Collect share one place at the same size. OnEnable shows at most one of them, so
    // they do not cover each other.
    const Element buttons = Stack(kit::Button(kGreen, Heading("west_world_join"))
                                      .Named("Join")
                                      .Size(480, 136)
                                      .Into(page.joinBtn)
                                      .OnTap([&page] { page.OnJoin(); }),
                                  kit::Button(kGreen, Heading("west_world_collect"))
                                      .Named("Collect")
                                      .Size(480, 136)
                                      .Into(page.collectBtn)
                                      .OnTap([&page] { page.OnCollect(); }))
                                .Margin({0, 0, 0, 24});
    // FullPage returns the built page, and the address of its show is kept because OnCollect
    // closes the page through it.
    page.myDialogShow = &FullPage(root, Header(Title().Into(page.title)).Awning(),
                                  Scroll(Column(banner, RewardGrid(page, rules))), buttons)
                             .show;
    // Found by name, as none of the elements described here is the close button. The search has to
    // come after FullPage has built the tree.
    page.closeBtn = root.Find("Close");
    Listen(channels.intervalVoidSo, page, &WestWorldMilestonePage::RefreshCountDown);
}

}  // namespace merrodale
