/*
 * Assembles the machine page under a root node and wires it to one MachineLevelUp component. That
 * component is added first, since the helper builders take it by reference, hand its pointer
 * fields to Into, and capture it in their tap callbacks. Purchases and paging therefore go
 * straight to the component's On... methods, and no state is kept here. Once the sheet exists, the
 * arrows are built onto its panel and two channels are connected to OnRefresh.
 */
#include "commerce/shop/button_coin_purchase.h"
#include "commerce/shop/price_buttons_layout.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "infrastructure/scene_state.h"
#include "progression/managers/manager_card_layout.h"
#include "progression/managers/manager_content_item.h"
#include "progression/progression_pages.h"
#include "progression/upgrades/machine_level_up.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

// The bar carries a centred sparkle that starts hidden. Its ClipPlayer is created in the With
// callback, which is also where progressAnimation gets its value, so the page can't play the clip
// until that callback has run.
Element LevelBar(MachineLevelUp& page) {
    const Element sparkle =
        Stack(Icon("sparkle", 120).Tinted(Color::Hex(0xFFB92E)).Named("Sparkle"))
            .Pinned(0.5f, 0.5f)
            .Hidden()
            .With([&page](Node& node) { page.progressAnimation = &node.Add<ClipPlayer>("level_bar"); });
    // The width is a constant of MachineLevelUp rather than a number of this layout, so the
    // component's code and the bar work from the same value. Change it there, not here.
    const Element bar = ProgressBar(kGold, Outlined().Into(page.textLevelCenter), sparkle)
                            .Width(MachineLevelUp::kLevelBarWidth)
                            .Into(page.imageProgressLevelUp);
    return Column(Caption().Into(page.textLevelCaption),
                  Row(Label().FontSize(42).Into(page.textLevelLeft), Spacer(), bar, Spacer(),
                      Caption().FontSize(32).Into(page.textLevelRight))
                      .Gap(4))
        .Gap(2)
        .Into(page.objLevelContent);
}

// The coin icon is chosen while the page is being built, from the world that is current at that
// moment; this function doesn't look at the flag again. The evolve gain goes into two fields,
// textEvolveLevel for its words and objEvolve for its node, and the whole speed tile goes into
// objSpeedContent.
Element Figures(Rules& rules, MachineLevelUp& page) {
    const char* coin = rules.Get<SceneState>().isInWestWorld ? "westworld_coin" : "coin";
    return Row(StatTile(coin, Caption("machine_tip_5"), Label().Into(page.textIncome)),
               StatTile("clock", Caption("machine_tip_8"), Label().Into(page.textDuration)),
               StatTile("speed", Caption("machine_speed"), Label().Into(page.textLevelSpeed),
                        Gain().FontSize(28).Into(page.textEvolveLevel).Into(page.objEvolve))
                   .Into(page.objSpeedContent))
        .Content(Align::kAuto, Align::kStretch)
        .Gap(14);
}

// All three buttons sit with the lock text inside objUpgrades, so one node stands for the whole
// group. Level-up and speed-up are marked as repeating, while evolving is not. The callbacks hold
// the page by reference, so the component has to live as long as its buttons.
Element Upgrades(Rules& rules, MachineLevelUp& page) {
    return Column(Caption().FontSize(34).Into(page.textEvolveLockDesc),
                  Grid(2,
                       CoinButton(rules, {.label = "machine_level_up", .icon = "arrow_up", .repeats = true},
                                  [&page] { page.OnLevelUp(); })
                           .Named("LevelUp")
                           .Into(page.buttonCoinPurchaseLevelUp),
                       CoinButton(rules, {.label = "machine_speed_up", .icon = "bolt", .tone = kBlue, .repeats = true},
                                  [&page] { page.OnSpeedLevelUp(); })
                           .Named("SpeedLevelUp")
                           .Into(page.buttonCoinPurchaseSpeedLevelUp),
                       CoinButton(rules, {.label = "machine_evolve", .icon = "star", .tone = kPurple},
                                  [&page] { page.OnEvolve(); })
                           .Named("Evolve")
                           .Into(page.buttonCoinPurchaseEvolve)))
        .Gap(8)
        .Into(page.objUpgrades);
}

// Kept apart from the sheet's own content: the row floats over the panel and is positioned by its
// anchor and margin alone. Both arrows only forward the tap to the page.
Element Arrows(MachineLevelUp& page) {
    return Row(IconButton(kBlue, "chevron_left").Named("PreviousMachine").Into(page.pagePrev).OnTap([&page] {
               page.OnPagePrev();
           }),
               Spacer(), IconButton(kBlue, "chevron_right").Named("NextMachine").Into(page.pageNext).OnTap([&page] {
                   page.OnPageNext();
               }))
        .Floating()
        .Anchored(Align::kStretch, Align::kStart)
        .Margin({24, -440, 24, 0});
}

}  // namespace

void BuildMachineLevelUp(Node& root, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    // Links is filled by position, so these arguments must stay in the order of its members.
    auto& page = root.Add<MachineLevelUp>(MachineLevelUp::Links{
        rules.Get<MachineLevelUpSo>(), rules.Get<MachineSo>(), rules.Get<GuideSo>(), rules.Get<GlobalDataManager>(),
        rules.Get<GlobalConfigDataManager>(), channels.cameraViewChangeSE, channels.uiShowSE});
    const Frame frame =
        Sheet(root,
              Header(Title().Into(page.textTitle))
                  .Subtitle(Row(Caption().Into(page.textPurpose), Icon({}, 44).Into(page.imageIcon)).Gap(12))
                  .Emblem(Icon({}, 150).Into(page.imageMachineIcon)),
              LevelBar(page), Figures(rules, page),
              ManagerStrip(rules).Into(page.managerContentItem).Into(page.objMachineContent), Upgrades(rules, page),
              CoinButton(rules, {.label = "machine_build", .icon = "hammer"}, [&page] { page.OnBuild(); })
                  .Named("Build")
                  .Into(page.buttonCoinPurchaseBuild)
                  .Into(page.objLevelContentBuild),
              Well(Row(Icon("lock", 80), Body().Into(page.textLevelContentLocked)))
                  .Padding(40)
                  .Into(page.objLevelContentLocked));
    // The frame is a local, but the page keeps this pointer afterwards. That relies on show
    // referring to an object that lives outside the Frame.
    page.dialogShow = &frame.show;
    // Needs the panel that Sheet returns, so it can't move above that call.
    Arrows(page).Build(frame.panel);

    // Every purchase and every manager's level-up also raises this channel.
    Listen(channels.balanceUpdatedSE, page, &MachineLevelUp::OnRefresh);
    // The same handler serves both channels, so the page can also be redrawn when no balance has
    // changed.
    Listen(channels.intervalVoidSo, page, &MachineLevelUp::OnRefresh);
}

}  // namespace merrodale
