#include "progression/hud/finance_layout.h"

#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/hud/finance.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

Element Counter(const std::string& name, const std::string& icon, Text*& amount, const Element& addon = {}) {
    const Element pill = Row(Label().FontSize(44).Into(amount).Grow(), addon)
                             .Plated(kNavy, Finish::kPill, 40)
                             .Height(76)
                             .Gap(4)
                             .Padding({56, 0, 10, 0})
                             .Margin({38, 0, 0, 0});
    return Stack(pill, Icon(icon, 92).Named(name).Pinned(0, 0.5f, {44, 0})).Named(name + "Counter").Height(104);
}

Element Shortcut(Finance& bar, const std::string& name, const std::string& icon, Text*& amount,
                 std::function<void()> open) {
    const Element plus =
        Stack(Icon("plus", 30)).Plated(kGreen, Finish::kButton, 20).Size(58).Padding({0, 0, 0, 5}).Into(bar.objAddons);
    return Counter(name, icon, amount, plus).OnTap(std::move(open)).Into(bar.objButtons);
}

}  // namespace

Finance& BuildFinance(Node& root, Rules& rules, bool isSmallTown) {
    Channels& channels = rules.Get<Channels>();
    auto& bar = root.Add<Finance>(rules.Get<StorageDataSo>(), channels.uiShowSE, channels.noticeSE);

    Element coins = isSmallTown ? Counter("TownCoin", "experience", bar.textSmallTownAmount)
                                : Shortcut(bar, "Coin", "coin", bar.textCoinAmount, [&bar] { bar.OpenShopMoney(); });
    Row(coins.Width(310),
        Shortcut(bar, "Diamond", "diamond", bar.textDiamondAmount, [&bar] { bar.OpenShopDiamond(); }).Width(262),
        Shortcut(bar, "HireCard", "hire_card", bar.textHireCardAmount, [&bar] { bar.OpenShopHireCard(); }).Width(252),
        Counter("BuildCard", "build_card", bar.textBuildingCardAmount).Width(190).OnTap([&bar] {
            bar.OpenBuildCardTips();
        }))
        .Gap(10)
        .Anchored(Align::kCenter, Align::kStart)
        .Margin({0, 18})
        .InSafeArea()
        .Build(root);

    Listen(channels.balanceUpdatedSE, bar, &Finance::OnRefresh);
    // Collecting in the town announces no balance, and shows its effect just before it pays.
    Listen(root, channels.showSmallTownCollectEffectSE, [&bar] { bar.After(0, [&bar] { bar.OnRefresh(); }); });
    return bar;
}

}  // namespace merrodale
