/*
 * Builds the mission page, the main menu's chip and the row of chips for the other map. Each
 * view's component is added to its node inside Prepared or at the root, then widgets are bound to
 * its fields with Into. The page and the chips listen to taskSystemUpdatedSE, so progress and
 * collecting redraw them. The page's rows do not listen, because TaskSystem passes them their
 * content.
 */
#include "progression/missions/missions_layout.h"

#include "commerce/rewards/box_reward_so.h"
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "progression/missions/menu_task_element.h"
#include "progression/missions/task_system.h"
#include "progression/missions/task_system_element.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

// MissionLinks holds references and is filled by position, so the order must match its members and
// the objects must outlive the views.
MissionLinks LinksOf(Rules& rules) {
    return {rules.Get<TaskSystemSo>(), rules.Get<RewardSendSo>(), rules.Get<GlobalConfigDataManager>(),
            rules.Get<GlobalDataManager>(), rules.Get<BoxRewardSo>().table};
}

// Binds only the text, as the chips and the page's rows keep their bars in different fields; the
// caller binds the returned bar. The text scales with the bar: a height of 40 gives a font size of
// 25.6.
Element Progress(MissionView& view, float height) {
    return ProgressBar(kGreen, height).Holding(Outlined().FontSize(height * 0.64f).Into(view.textTaskProgress));
}

// The component needs a real node, so it is made inside Prepared, and its fields can be bound only
// after that. The index merely names the row; which mission it shows is decided by its place in
// taskSystemElements.
Element MissionRow(Rules& rules, int index) {
    return Stack().Named(Format("Mission{0}", index)).Prepared([&rules](Node& node) {
        auto& row = node.Add<TaskSystemElement>(LinksOf(rules));
        const Element prize =
            Stack(Rays(190), Icon({}, 116).Into(row.imgIcon)).Size(156).Plated(kPurple, Finish::kCard, 32);
        const Element words =
            Column(Label().FontSize(36).Left().Into(row.textTaskDesc), Progress(row, 46).Into(row.imgTaskProgress),
                   Caption().Left().Into(row.textTaskRewardCount))
                .Gap(8)
                .Grow();
        const Element claim =
            kit::Button(kGreen, "task_claim").Named("Claim").Width(200).Into(row.btnReceive).OnTap([&row] {
                row.OnClickReceive();
            });
        // Building comes last, when the three parts are complete and bound to the row.
        Card(kWhite, Row(prize, words, claim)).Build(node);
    });
}

}  // namespace

void BuildTaskSystem(Node& root, Rules& rules) {
    auto& page = root.Add<TaskSystem>(rules.Get<TaskSystemSo>());
    // There are always MAX_COUNT rows, and Into gathers them in order. TaskSystem::OnRefresh gives
    // mission i to row i and hides the rest, or shows the all-done column when no mission is left.
    Dialog(root, Header("task_title").Subtitle("task_subtitle").Emblem(Icon("trophy")),
           Each(TaskSystemSo::MAX_COUNT,
                [&](int index) { return MissionRow(rules, index).Into(page.taskSystemElements); }),
           Column(Picture("trophy", 260), Body("task_all_done")).Into(page.objAllDone));
    Listen(rules.Get<Channels>().taskSystemUpdatedSE, page, &TaskSystem::OnRefresh);
}

// The chip has two tap targets: the row asks for the mission page, and the claim button collects.
// MenuTaskElement::OnRefresh shows the claim button only when the mission can be collected, so
// until then a tap can only open the page.
Element MissionChip(Rules& rules) {
    return Stack().Named("MissionChip").Size(660, 132).Prepared([&rules](Node& node) {
        Channels& channels = rules.Get<Channels>();
        auto& chip = node.Add<MenuTaskElement>(LinksOf(rules));
        const Element words =
            Column(Label().FontSize(32).Left().Into(chip.textTaskDesc), Progress(chip, 40).Into(chip.imgProgress))
                .Gap(4)
                .Grow()
                .Content(Align::kAuto, Align::kCenter);
        // At 148 high the button is deliberately taller than the 132 of the chip, and it is pinned
        // to the right edge, where it covers the reward icon of the row.
        const Element claim = Stack(Icon({}, 84).Into(chip.imgRewardTypeIcon2).Pinned(0.5f, 0.34f),
                                    Label("task_claim").FontSize(34).Pinned(0.5f, 0.72f), RedDot())
                                  .Size(140, 148)
                                  .Plated(kGreen, Finish::kButton, 36)
                                  .Pinned(1, 0.5f, {-56, -2});
        Build(node,
              Row(Icon("trophy", 84), words, Icon({}, 84).Margin({18, 0, 0, 0}).Into(chip.imgRewardTypeIcon))
                  .Named("OpenMissions")
                  .Gap(14)
                  .Padding({18, 8, 18, 16})
                  .Plated(kPaper, Finish::kCard, 36)
                  .OnTap([&channels] { channels.uiShowSE.Raise({UI_TYPE::TaskSystem}); }),
              Stack(claim).Named("ClaimMission").OnTap([&chip] { chip.OnClickReceive(); }).Into(chip.ObjCompleted));
        Listen(channels.taskSystemUpdatedSE, chip, &MenuTaskElement::OnRefresh);
    });
}

// Makes one chip for each of the MAX_COUNT positions; a chip whose position has no open mission
// hides itself when it refreshes.
Element WestWorldMissionChips(Rules& rules) {
    const auto chipAt = [&rules](int index) {
        // The index is captured by value, because it is a parameter of chipAt and the callback may
        // run after chipAt has returned.
        return Stack().Named(Format("MissionChip{0}", index)).Width(337).Prepared([&rules, index](Node& node) {
            auto& chip = node.Add<WestWorldMenuTaskElement>(LinksOf(rules), index);
            // The reward icon sits on the button itself, so imgRewardTypeIcon2 stays null on these
            // chips. WestWorldMenuTaskElement::OnRefresh therefore must not call the base version,
            // which writes to it.
            const Element claim = kit::Button(kGreen, Icon({}, 64).Into(chip.imgRewardTypeIcon))
                                      .Named("ClaimMission")
                                      .MinSize(0, 0)
                                      .Size(100)
                                      .Padding({0, 0, 0, 10})
                                      .OnTap([&chip] { chip.OnClickReceive(); })
                                      .Into(chip.ObjCompleted);
            Card(kPaper, Label().FontSize(28).Wrapping().Height(72).Into(chip.textTaskDesc),
                 Row(Progress(chip, 44).Into(chip.imgProgress).Grow(), claim).Gap(10))
                .Padding({16, 10, 14, 20})
                .Gap(2)
                .Build(node);
            Listen(rules.Get<Channels>().taskSystemUpdatedSE, chip, &WestWorldMenuTaskElement::OnRefresh);
        });
    };
    return Row(Each(TaskSystemSo::MAX_COUNT, chipAt)).Named("MissionChips").Gap(14);
}

}  // namespace merrodale
