/*
 * Builds the widget trees of three pass screens: the pass page, the seed dialog and the premium
 * dialog. Each builder first adds the screen's component to its root, then describes elements
 * whose Into calls store widgets in the component's fields and whose taps call its methods. Where
 * a screen must follow later changes, Listen ties the manager's actions and the channels to
 * refresh methods. The rows of the two lists carry no level or task when built; a bind function
 * gives them one by index.
 */
#include "progression/pass/pass_layout.h"

#include "commerce/rewards/box_reward_so.h"
#include "commerce/rewards/reward_art.h"
#include "engine/scene/listener.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/rules.h"
#include "progression/pass/diamond_buy_weed_seed.h"
#include "progression/pass/pass_reward_item.h"
#include "progression/pass/pass_system.h"
#include "progression/pass/pass_system_areas.h"
#include "progression/pass/pass_system_manager.h"
#include "progression/pass/pass_task_item.h"
#include "progression/pass/vavavo_dode_info.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

// Used twice: as the row height of the reward list and as the base of the rail's length in
// LevelRow, so a change here reaches both.
constexpr float kLevelRowHeight = 212;
constexpr float kTaskRowHeight = 180;
// Shared by the reward cells and the two track headings above the list, so that each heading
// stands over its own column.
constexpr float kCellWidth = 410;

// Puts a RecyclingList on a scroll area. The list makes its row views with row.Build and fills
// them through bind. The captures are copies because List's parameters end when it returns, while
// rows may still be built afterwards.
Element List(float rowHeight, Element row, RecyclingList::Bind bind) {
    return Scroll(Stack()).With([=](Node& node) {
        node.Add<RecyclingList>(
            *node.Get<ScrollView>(), rowHeight, [row](Node& parent) -> Node& { return row.Build(parent); }, bind);
    });
}

// Builds the cell of one track at one level. The cell's own fields take all its switchable parts
// except the mask, whose pointer goes to the row, because PassRewardItem::Refresh switches it.
// That pointer is written while the cell is built, so it must belong to something that lives on;
// LevelRow passes fields of the row component.
Element RewardCell(Rules& rules, bool premium, Node*& mask) {
    return Stack().Named(premium ? "Premium" : "Free").Prepared([&rules, premium, &mask](Node& node) {
        auto& cell = node.Add<PassReward>(rules.Get<PassSystemManager>(), rules.Get<BoxRewardSo>().table, premium);
        const Element amount =
            Column(Heading().Into(cell.rewardCountText), Label().FontSize(28).Wrapping().Into(cell.rewardTimeCountText))
                .Gap(0)
                .Grow()
                .Content(Align::kAuto, Align::kCenter);
        // The button is a clear layer of its own, so that a reward which cannot be taken yet keeps its colours.
        Build(
            node,
            Row(Stack(Rays(190), Icon({}, 150).Into(cell.rewardIcon)), amount)
                .Gap(4)
                .Padding({26, 8, 18, 16})
                .Plated(premium ? kPink : kBlue),
            Stack(Icon("check", 96).Anchored(Align::kEnd, Align::kEnd).Margin(12))
                .Floating()
                .Plated(kNavy, Finish::kFlat)
                .Tinted(Color().WithAlpha(0.55f))
                .Into(cell.rewardAllObj),
            Stack().Floating().Plated(kNavy, Finish::kFlat).Tinted(Color().WithAlpha(0.3f)).Into(mask),
            Pill(kGreen, Label("task_claim").FontSize(30)).Padding({22, 6}).Pinned(1, 0, {-64, 12}).Into(cell.readyObj),
            Icon("lock", 68).Pinned(1, 0, {-26, 24}).Into(cell.lockedObj),
            Stack().Named("Collect").Floating().OnTap([&cell] { cell.CollectReward(); }).Into(cell.button));
    });
}

// The row component is added before the elements are described, since the cells and the track
// store their widgets in its fields. The free cell stands left of the track and the premium cell
// right of it.
Element LevelRow(Rules& rules) {
    return Row().Gap(0).Prepared([&rules](Node& node) {
        auto& row = node.Add<PassRewardItem>(rules.Get<PassSystemManager>());
        // At 214 against a row height of 212, a centred rail reaches 1 beyond its row at the top
        // and the bottom, so it meets the rails of its neighbours without a gap.
        const auto rail = [](Tone tone) {
            return Stack().Size(26, kLevelRowHeight + 2).Pinned(0.5f, 0.5f).Plated(tone, Finish::kFlat, 0);
        };
        // Both cells have a fixed width and the track between them grows into what is left, as the
        // Spacer does between the headings in BuildRewards.
        const auto place = [](Element cell) { return Stack(cell).Width(kCellWidth).Margin({0, 11}); };
        const Element track =
            Stack(rail(kNavy), rail(kGreen).Into(row.completeTipObj1), Rays(230).Into(row.completeTipObj2),
                  Stack(Heading().Into(row.idText))
                      .Size(104)
                      .Padding({0, 0, 0, 10})
                      .Plated(kGreen, Finish::kButton, 52)
                      .Into(row.idState));
        Build(node, place(RewardCell(rules, false, row.maskNormalObj).Into(row.normalPassReward)),
              Element(track).Grow(), place(RewardCell(rules, true, row.maskHeightObj).Into(row.vavavoDodeReward)));
    });
}

// Needs no rules, as PassTaskItem is given its whole task by the bind function in BuildTasks. Only
// the places for the words, the bar and the tick are laid out here.
Element TaskRow() {
    return Stack().Prepared([](Node& node) {
        auto& row = node.Add<PassTaskItem>();
        const Element seeds = Stack(Icon("seed", 92).Pinned(0.5f, 0.36f),
                                    Label().FontSize(36).Into(row.rewardCountText).Pinned(0.5f, 0.76f))
                                  .Size(128)
                                  .Plated(kTeal, Finish::kCard, 28);
        const Element words =
            Column(Label().FontSize(36).Left().Into(row.taskDescText),
                   ProgressBar(kGreen, 46).Holding(Outlined().FontSize(30).Into(row.taskCountText)).Into(row.slider));
        const Element today = Well(Caption("pass_today").FontSize(26), Label().Into(row.taskCompleteText),
                                   Icon("check", 68).Pinned(1, 0, {-8, 8}).Into(row.taskCompleteToggle))
                                  .Width(136)
                                  .Gap(-4);
        Card(kWhite, Row(seeds, Element(words).Gap(10).Grow().Content(Align::kAuto, Align::kCenter), today))
            .Padding({18, 12, 22, 20})
            .Margin({0, 7})
            .Build(node);
    });
}

// Builds the strip above the tabs, with the level, the seed bar and the buttons for more seeds and
// for help. It keeps a component of its own for the figures, while its buttons call the page.
void BuildSeedCount(Node& node, PassSystemManager& pass, PassSystem& page) {
    auto& header = node.Add<PassSystemRewardProcess>(pass);
    const Element words =
        Column(Heading().Left().Into(header.passRewardLevel),
               ProgressBar(kGreen, Outlined().Into(header.passRewardProcessText)).Into(header.passRewardProcess));
    Row(Picture("seed", 130), Element(words).Gap(6).Grow(),
        IconButton(kGreen, "plus").Named("AddSeeds").OnTap([&page] { page.ClickAdd(); }),
        IconButton(kBlue, "question").Named("PassHelp").OnTap([&page] { page.ShowTip(); }))
        .Gap(16)
        .Build(node);
    Listen(pass.RefreshAllRewardProcessAction, header, &PassSystemRewardProcess::OnRefresh);
    Listen(pass.RefreshAllTaskAction, header, &PassSystemRewardProcess::OnRefresh);
}

// Takes the caller's pointer by reference so that Into can set the caller's field; the reward and
// task areas each pass their own passTimeText.
Element Countdown(Text*& text) {
    return Pill(kNavy, Icon("clock", 48), Label().FontSize(32).Into(text));
}

void BuildRewards(Node& node, Rules& rules, PassSystem& page) {
    auto& pass = rules.Get<PassSystemManager>();
    auto& area = node.Add<PassSystemRewardArea>(pass);
    // The free heading is a plain plate, while the premium one is a button. It opens the same way
    // as the large button at the foot of the page but passes another name, which keeps the two
    // routes apart.
    const Element tracks =
        Row(Row(Icon("gift", 68), Label("pass_track_free")).Size(kCellWidth, 100).Padding({0, 0, 0, 10}).Plated(kBlue),
            Spacer(),
            kit::Button(kPink, Icon("crown", 72), "pass_track_premium")
                .Named("PremiumTrack")
                .Size(kCellWidth, 100)
                .OnTap([&page] { page.ClickVavavoDodeInfo("click_icon_buy_height_pass"); }));
    // The bind function passes the index from 0 on, and PassRewardItem::Refresh turns it into a
    // level by adding one.
    Build(node,
          Row(Countdown(area.passTimeText),
              Pill(kNavy, Icon("calendar", 48), Label().FontSize(32).Into(area.passTimeText2))),
          tracks, List(kLevelRowHeight, LevelRow(rules), [](Node& view, int index) {
                      view.Get<PassRewardItem>()->Refresh(index);
                  }).Into(area.PassRewardSystem));
    Listen(pass.RefreshAllRewardProcessAction, area, &PassSystemRewardArea::OnRefresh);
    Listen(pass.RefreshAllTaskAction, area, &PassSystemRewardArea::OnRefresh);
    // The interval channel is tied to RefreshTime alone, apart from the two actions above, which
    // call OnRefresh.
    Listen(rules.Get<Channels>().intervalSo, area, &PassSystemRewardArea::RefreshTime);
}

void BuildTasks(Node& node, Rules& rules) {
    auto& pass = rules.Get<PassSystemManager>();
    auto& area = node.Add<PassSystemTaskArea>(pass);
    // The task is looked up by its index at each bind, so a reused row is given the task of its
    // new place.
    const auto bind = [&pass](Node& view, int index) {
        view.Get<PassTaskItem>()->Refresh(pass.TaskSystemObjects().at(index));
    };
    Build(node, Countdown(area.passTimeText), List(kTaskRowHeight, TaskRow(), bind).Into(area.PassTaskSystem));
    // Only the task area is tied to this action; the seed strip, the reward area and the page are
    // not.
    Listen(pass.RefreshTaskAction, area, &PassSystemTaskArea::OnRefresh);
    Listen(pass.RefreshAllTaskAction, area, &PassSystemTaskArea::OnRefresh);
    Listen(rules.Get<Channels>().intervalSo, area, &PassSystemTaskArea::RefreshTime);
}

// One picture with a line of text beside it, shared by the help card and the premium dialog.
Element Point(const std::string& icon, const char* text) {
    return Card(kWhite, Row(Icon(icon, 112), Body(text).Left().Grow()).Gap(26));
}

Element Help(PassSystem& page) {
    const Element card =
        Card(kPaper, Ribbon("pass_tip_title"), Point("clipboard", "pass_tip_1"), Point("seed", "pass_tip_2"),
             Point("crown", "pass_tip_3"), Point("calendar", "pass_tip_4"),
             kit::Button(kGreen, "pass_tip_close").Named("CloseHelp").OnTap([&page] { page.HideTip(); }));
    // The size and place are set on a copy, because card itself is const.
    return Backdrop().Holding(Element(card).Width(920).Padding(40).Gap(20).Anchored(Align::kCenter, Align::kCenter));
}

}  // namespace

// The page component comes first and is handed to the nested builders, so that buttons deep in the
// tree can call it. Both tab areas are built at once and stored in the page as PassRewardSystem
// and PassTaskSystem.
void BuildPassSystem(Node& root, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    auto& pass = rules.Get<PassSystemManager>();
    auto& page = root.Add<PassSystem>(pass, rules.Get<EventLogManager>(), channels.uiShowSE);
    FullPage(root, Header("pass_title").Toned(kPurple),
             Card(kPurple).Prepared([&](Node& node) { BuildSeedCount(node, pass, page); }),
             Tabs(Tab("pass_tab_reward")
                      .Named("RewardsTab")
                      .Into(page.toggleTabReward)
                      .Holding(RedDot().Into(page.redPointRewardObj)),
                  Tab("pass_tab_task").Named("TasksTab").Into(page.toggleTabTask)),
             Column()
                 .Named("RewardArea")
                 .Grow()
                 .Prepared([&](Node& node) { BuildRewards(node, rules, page); })
                 .Into(page.PassRewardSystem),
             Column()
                 .Named("TaskArea")
                 .Grow()
                 .Prepared([&](Node& node) { BuildTasks(node, rules); })
                 .Into(page.PassTaskSystem),
             kit::Button(kGreen, Icon("crown", 88), "pass_get_premium")
                 .Named("GetPremium")
                 .MaxWidth(700)
                 .Height(136)
                 .Margin({0, 0, 0, 12})
                 .Into(page.GetVavavoDodeObj)
                 .OnTap([&page] { page.ClickVavavoDodeInfo("click_bottom_buy_height_pass"); }));
    // Built into the root after the page itself and hidden from the start. The PassHelp button
    // calls ShowTip, and the card's own button calls HideTip.
    Help(page).Into(page.TipObj).Hidden().Build(root);

    // All three actions lead to the same RefreshProcess. Collecting a reward has its own action,
    // which here reaches the page alone.
    Listen(pass.RefreshAllRewardProcessAction, page, &PassSystem::RefreshProcess);
    Listen(pass.RefreshAllTaskAction, page, &PassSystem::RefreshProcess);
    Listen(pass.GetRewardAction, page, &PassSystem::RefreshProcess);
}

void BuildDiamondBuyWeedSeed(Node& root, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    auto& page = root.Add<DiamondBuyWeedSeed>(rules.Get<PassSystemManager>(), rules.Get<GlobalDataManager>(),
                                              channels.uiShowSE, channels.balanceUpdatedSE);
    // The two small seeds mirror each other: 0.34 and 0.66 lie 0.16 to either side of the middle,
    // with opposite tilts.
    const Element heap = Stack(Rays(520), Icon("seed", 170).Pinned(0.34f, 0.62f).Tilted(28),
                               Icon("seed", 170).Pinned(0.66f, 0.62f).Tilted(-28), Icon("seed", 270));
    // The description and the price get no words here; DiamondBuyWeedSeed::OnEnable writes both.
    Dialog(root, Header("pass_diamond_buy_title").Toned(kPurple), Card(kTeal, heap).Height(380),
           Body().Into(page.textDesc),
           kit::Button(kGold, Heading().Into(page.textDiamondPrice)).Named("BuySeeds").Height(136).OnTap([&page] {
               page.OnCostDiamond();
           }));
}

void BuildVavavoDodeInfo(Node& root, Rules& rules) {
    auto& pass = rules.Get<PassSystemManager>();
    auto& page = root.Add<VavavoDodeInfo>(pass, rules.Get<ShopSo>(), rules.Get<IAPSo>());
    // Looks a box's picture up in the reward table by its id, so the three prizes below differ
    // only in id, size and place.
    const auto box = [&rules](const char* id, float size) {
        return Icon(BoxIcon(rules.Get<BoxRewardSo>().table, id, false), size);
    };
    const Element prizes = Stack(Rays(640), box(CommonType::REWARD_BOX_ID_CARNIVAL, 250).Pinned(0.19f, 0.62f),
                                 box(CommonType::REWARD_BOX_ID_SUPER, 250).Pinned(0.81f, 0.62f),
                                 box(CommonType::REWARD_BOX_ID_SUPER_BOX, 360).Pinned(0.5f, 0.54f),
                                 Icon("crown", 150).Pinned(0.5f, 0.06f));
    // The buy button and the owned note are both built, each 140 high, so the dialog keeps its
    // size when one stands in for the other.
    Dialog(root, Header("pass_premium_title").Toned(kGold), Card(kPurple, Element(prizes).Grow()).Height(420),
           Point("gift", "pass_premium_1"), Point("cards_legendary", "pass_premium_2"),
           Point("chest", "pass_premium_3"), Caption("pass_premium_term"),
           kit::Button(kGreen, Title().Into(page.textPrice))
               .Named("BuyPremium")
               .Height(140)
               .Into(page.buyObj)
               .OnTap([&page] { page.OnBuy(); }),
           Row(Icon("check", 76), Heading("pass_premium_owned")).Height(140).Into(page.alreadyBuyTipObj));

    Listen(pass.RefreshAllRewardProcessAction, page, &VavavoDodeInfo::UpdateState);
    // Lets the dialog catch up when the shop's purchases become ready only after it was built.
    Listen(rules.Get<Channels>().iapInitializedSE, page, &VavavoDodeInfo::UpdateState);
}

}  // namespace merrodale
