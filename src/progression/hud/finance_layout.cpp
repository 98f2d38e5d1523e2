/*
 * Lays out the currency bar as a row of three blocks: coins, diamonds, and the two kinds of card
 * stacked in one column. Counter describes a pill with its icon, and Shortcut adds a plus plate
 * and a tap to it. Building them fills the text pointers and lists of the Finance component, which
 * therefore has to exist first. BuildFinance then connects the component to the channels that keep
 * it current.
 */
#include "progression/hud/finance_layout.h"

#include "engine/scene/listener.h"
#include "factory/income/income_so.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/hud/finance.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

/// The height of a counter's pill, from which its other measures follow.
constexpr float kLarge = 80;
constexpr float kSmall = 58;

Element Counter(const std::string& name, const std::string& icon, Text*& amount, float size,
                const Element& addon = {}) {
    // Everything scales with `size`. At 80 the pill starts 40 from the left and pads its text by
    // another 60, so the digits begin at 100, just past the icon, which is 96 across.
    const Element pill = Row(Label().FontSize(size * 0.62f).Into(amount).Grow(), addon)
                             .Plated(kNavy, Finish::kPill, size / 2)
                             .Height(size)
                             .Gap(4)
                             .Padding({size * 0.75f, 0, size * 0.12f, 0})
                             .Margin({size / 2, 0, 0, 0});
    // The bare name belongs to the icon because rewards fly to the node of that name; the counter
    // around it gets a suffix to stay distinct.
    return Stack(pill, Icon(icon, size * 1.2f).Named(name).Pinned(0, 0.5f, {size * 0.6f, 0}))
        .Named(name + "Counter")
        .Height(size * 1.3f);
}

// `amount` is a reference to a field of the bar, so that the label can be written there. The tap
// comes long after this returns, so `open` is copied into the lambda and `bar` must live as long
// as the button. The plus and the button go into the two lists that ResetAddOn switches.
Element Shortcut(Finance& bar, const std::string& name, const std::string& icon, Text*& amount, float size,
                 void (Finance::*open)() const) {
    const Element plus = Stack(Icon("plus", size * 0.4f))
                             .Plated(kGreen, Finish::kButton, size / 4)
                             .Size(size * 0.76f)
                             .Padding({0, 0, 0, size / 16})
                             .Into(bar.objAddons);
    return Counter(name, icon, amount, size, plus).OnTap([&bar, open] { (bar.*open)(); }).Into(bar.objButtons);
}

/// The income hangs from under the coins.
Element Coins(Finance& bar) {
    // The upper part lies behind the coin counter, so the top padding of 32 pushes the text below
    // the overlap: of the height of 84, 84 - 32 - 2 = 50 is left for it. It comes first in the
    // stack so that the counter is drawn over it.
    const Element income = Row(Gain().FontSize(34).Into(bar.textIncome))
                               .Plated(kNavy, Finish::kPill, 26)
                               .Size(250, 84)
                               .Padding({14, 32, 14, 2})
                               .Pinned(0.54f, 1, {0, -4})
                               .Passing();
    return Stack(income, Shortcut(bar, "Coin", "coin", bar.textCoinAmount, kLarge, &Finance::OpenShopMoney));
}

Element Cards(Finance& bar) {
    return Column(Shortcut(bar, "HireCard", "hire_card", bar.textHireCardAmount, kSmall, &Finance::OpenShopHireCard),
                  Counter("BuildCard", "build_card", bar.textBuildingCardAmount, kSmall).OnTap([&bar] {
                      // This counter is not added to objButtons, so its tip can be opened on other
                      // pages too.
                      bar.OpenBuildCardTips();
                  }))
        .Gap(-4)
        .Margin({0, 2, 0, 0});
}

}  // namespace

Finance& BuildFinance(Node& root, Rules& rules, bool isSmallTown) {
    Channels& channels = rules.Get<Channels>();
    auto& bar =
        root.Add<Finance>(rules.Get<StorageDataSo>(), rules.Get<IncomeSo>(), channels.uiShowSE, channels.noticeSE);

    // The town's bar gets neither coins nor income: textCoinAmount and textIncome stay null there,
    // and Finance skips them.
    Element coins = isSmallTown ? Counter("TownCoin", "experience", bar.textSmallTownAmount, kLarge) : Coins(bar);
    // The blocks have fixed widths, so a longer number does not shift its neighbours: 400 + 336 +
    // 256 and two gaps of 24 make 1040.
    Row(coins.Width(400),
        Shortcut(bar, "Diamond", "diamond", bar.textDiamondAmount, kLarge, &Finance::OpenShopDiamond).Width(336),
        Cards(bar).Width(256))
        .Gap(24)
        .Content(Align::kCenter, Align::kStart)
        .Anchored(Align::kCenter, Align::kStart)
        .Margin({0, 12})
        .InSafeArea()
        .Build(root);

    // Income is polled on the tick, while the balances are rewritten only when a change is
    // announced.
    Listen(channels.intervalVoidSo, bar, &Finance::RefreshIncome);
    Listen(channels.balanceUpdatedSE, bar, &Finance::OnRefresh);
    // Collecting in the town announces no balance, and shows its effect just before it pays.
    Listen(root, channels.showSmallTownCollectEffectSE, [&bar] { bar.After(0, [&bar] { bar.OnRefresh(); }); });
    return bar;
}

}  // namespace merrodale
