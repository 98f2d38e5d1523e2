/*
 * Lays out the two cheat panels. Each builder first adds the panel component to the screen, then
 * builds buttons that call its handlers and pills that show the balances. The panel and the pills
 * are given the same channel: a press changes a record, the panel raises the channel, and the
 * pills read their records again.
 */
#include "services/developer/cheats_layout.h"

#include "engine/widgets/text.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/debug_build.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/rules.h"
#include "services/developer/action_button.h"
#include "services/developer/game_test.h"
#include "services/developer/game_test_setting.h"

namespace merrodale {
namespace {

using namespace kit;

// Takes the base class, so both panels share these buttons.
Element BalanceButtons(BalanceCheats& panel) {
    // ACTION uses the handler's name three times: the first button calls OnIncrCoinBalance, is
    // named after it, and is labelled with the text "dev_OnIncrCoinBalance". Renaming a handler
    // therefore changes its text key too.
    return Grid(2, ACTION(kGreen, panel, OnIncrCoinBalance, "coin"),
                ACTION(kGreen, panel, OnIncrDiamondBalance, "diamond"),
                ACTION(kGreen, panel, OnIncrADTicketBalance, "ad_ticket"),
                ACTION(kGreen, panel, OnIncrHireCardBalance, "hire_card"),
                ACTION(kGreen, panel, OnIncrBuildingCardBalance, "build_card"),
                ACTION(kGreen, panel, OnIncrSmallTownBuildEmpiricalBalance, "experience"),
                ACTION(kGreen, panel, OnIncrSmallTownBalance, "town"));
}

/// The dialog covers the currency bar, so the balances are shown again.
Element Balances(const StorageDataSo& storage, Channel<>& balanceUpdatedSE) {
    const auto pill = [&](const char* icon, const std::shared_ptr<BaseAmount>& balance) {
        // The capture refers to the pointer inside the storage, not to a copy, so the storage must
        // outlive the pill. Reading through it each time also follows a record that has been
        // replaced.
        return PricePill(icon, Label()).With([&balance, &balanceUpdatedSE](Node& node) {
            const auto show = [&balance, text = node.GetInChildren<Text>()] {
                // The format keeps six significant digits, so 1234567 shows as 1.23457e+06.
                text->SetText(fmt::format("{:g}", balance->Amount));
            };
            // The channel speaks only of changes, so the first amount has to be written here.
            show();
            balanceUpdatedSE.Subscribe(node, show);
        });
    };
    // These hold the same seven balances that BalanceButtons can raise; a new balance needs an
    // entry in both.
    return Grid(4, pill("coin", storage.CoinBalance), pill("diamond", storage.DiamondBalance),
                pill("ad_ticket", storage.ADTicketBalance), pill("hire_card", storage.HireCardBalance),
                pill("build_card", storage.BuildingCardBalance),
                pill("experience", storage.SmallTownBuildEmpiricalBalance), pill("town", storage.SmallTownBalance));
}

Element SpeedButtons(GameTestSetting& panel) {
    Element grid = Grid(4);
    for (const int speed : {1, 2, 5, 10}) {
        // ACTION can only call a handler without arguments, so these buttons are made by hand. The
        // speed is captured by value, since the loop variable is gone by the time of a tap. For 5
        // the name is "Speed5" and the label "dev_Speed5".
        grid.Holding(ActionButton(kOrange, fmt::format("Speed{}", speed), "speed").OnTap([&panel, speed] {
            panel.OnChangeSpeed(speed);
        }));
    }
    return grid;
}

}  // namespace

void BuildGameTest(Node& screen, Rules& rules, Channels& channels) {
    // The component comes first because the buttons keep a reference to it.
    auto& panel = screen.Add<GameTest>(rules.Get<DebugBuild>(), rules.Get<StorageDataSo>(), rules.Get<WestWorldStart>(),
                                       channels.balanceUpdatedSE);
    Build(screen, Section("dev_balances"), Balances(rules.Get<StorageDataSo>(), channels.balanceUpdatedSE),
          BalanceButtons(panel), Section("dev_calendar"), ACTION(kOrange, panel, ChangeWestWorldStartDay, "calendar"));
}

void BuildGameTestSetting(Node& screen, Rules& rules, Channels& channels) {
    // No storage is passed here: the panel takes it from the GlobalDataManager.
    auto& panel = screen.Add<GameTestSetting>(rules.Get<DebugBuild>(), rules.Get<GlobalDataManager>(),
                                              rules.Get<GuideSo>(), rules.Get<PassSystemManager>(),
                                              channels.balanceUpdatedSE, channels.taskIncrSE, channels.speedUpSE);
    // The two clearing buttons join the grid of shared ones, making nine. Everything sits in one
    // scroll, as the sections must share a single column.
    Build(screen,
          Scroll(Column(Section("dev_balances"), Balances(rules.Get<StorageDataSo>(), channels.balanceUpdatedSE),
                        BalanceButtons(panel).Holding(ACTION(kRed, panel, ClearMoney, "coin"),
                                                      ACTION(kRed, panel, ClearDiamond, "diamond")),
                        Section("dev_goals"),
                        Grid(2, ACTION(kBlue, panel, OnTaskIncrNormalOrder, "clipboard"),
                             ACTION(kBlue, panel, OnTaskIncrCarnivalOrder, "festival"),
                             ACTION(kBlue, panel, OnCompleteGuide, "book"), ACTION(kBlue, panel, ClearPass, "crown")),
                        Section("dev_production"),
                        Grid(3, ACTION(kTeal, panel, OnWeedProductIncr, "leaf"),
                             ACTION(kTeal, panel, OnWeedCakeIncr, "weed_cake"),
                             ACTION(kTeal, panel, OnWeedWineIncr, "weed_wine")),
                        SpeedButtons(panel))));
}

}  // namespace merrodale
