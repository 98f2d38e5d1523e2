#include "engine/animation/clip_player.h"
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "progression/managers/manager_level_up.h"
#include "progression/managers/manager_level_up_exchange.h"
#include "progression/progression_pages.h"
#include "ui/effects/screen_effects_layout.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

template <class Page>
Page& AddPage(Node& root, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    auto& page = root.Add<Page>(ManagerLevelUp::Links{rules.Get<ManagerSo>(), rules.Get<MachineSo>(),
                                                      rules.Get<StorageDataSo>(), rules.Get<GlobalConfigDataManager>(),
                                                      channels.uiShowSE, channels.showTipsSE});
    Listen(root, channels.managerLevelUpSE, [&page] { page.OnLevelUp(); });
    Listen(root, channels.balanceUpdatedSE, [&page] { page.OnRefresh(); });
    return page;
}

Element Stage(ManagerLevelUp& page) {
    return Stack(Rays(620).Into(page.bgEffect), Icon({}, 420).Margin(20).Into(page.imageActiveRole),
                 StarBurst().Into(page.levelUpAnim).Hidden(),
                 Pill(kBlue, Label().FontSize(32).Into(page.textTag))
                     .Into(page.imageTag)
                     .Anchored(Align::kStart, Align::kStart)
                     .Margin(18))
        .Plated(kIndigo)
        .Padding({0, 0, 0, 8})
        .With([](Node& node) { Widget::Of(node).clips = true; });
}

void BuildFrame(Node& root, ManagerLevelUp& page, Tone tone, const Element& stage) {
    Dialog(root, Header(Title().Into(page.textName)).Toned(tone), stage, Body().Into(page.textMachineTip),
           Row(Heading().Into(page.textLevel),
               ProgressBar(kGreen, Outlined().Into(page.textProgress)).Into(page.progressBar).Grow()),
           Card(kNavy,
                Row(Icon({}, 120).Into(page.imageMangerLevelUpIcon), Label().FontSize(44).Into(page.textCommonDesc)))
               .Into(page.objContent),
           Row(Icon("info", 56), Caption("manager_driver_hint"))
               .Named("DriverTip")
               .Height(100)
               .Into(page.objDriverTips)
               .OnTap([&page] { page.OnTip(*page.objDriverTips); }),
           Row(Heading().Into(page.textPriceSummonCard), Heading().Into(page.textPriceHireCard)).Gap(60),
           kit::Button(kGreen, Heading().Into(page.textButton))
               .Named("ManagerLevelUpButton")
               .Height(136)
               .Into(page.objLevelUpButton)
               .OnTap([&page] { page.OnUnlock(); }));
}

}  // namespace

void BuildManagerLevelUp(Node& root, Rules& rules) {
    auto& page = AddPage<ManagerLevelUp>(root, rules);
    BuildFrame(root, page, kBlue, Stage(page));
}

void BuildManagerInfoInShop(Node& root, Rules& rules) {
    BuildManagerLevelUp(root, rules);
    root.Get<ManagerLevelUp>()->isInShop = true;
}

void BuildSuperManagerLevelUp(Node& root, Rules& rules) {
    auto& page = AddPage<SuperManagerLevelUp>(root, rules);
    BuildFrame(root, page, kPurple,
               Column(Stage(page).Into(page.bgImage), Ribbon(Label().Into(page.textSkillName))).Gap(-30));
}

void BuildManagerLevelUpExchange(Node& root, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    auto& page = root.Add<ManagerLevelUpExchange>(
        ManagerLevelUpExchange::Links{rules.Get<ManagerSo>(), rules.Get<StorageDataSo>(),
                                      rules.Get<GlobalConfigDataManager>(), channels.uiShowSE, channels.toastSE});
    page.dialogShow = &Dialog(root, Header("manager_exchange_title").Toned(kPurple), Body("manager_exchange_body"),
                              Well(Row(Heading().FontSize(84).Into(page.textDiffSummonCardCost),
                                       Heading().FontSize(84).Into(page.textDiffHireCardCost))
                                       .Gap(70))
                                  .Padding(36),
                              Heading().Into(page.textDiamondPrice),
                              Row(kit::Button(kGreen, "manager_exchange_buy")
                                      .Named("BuyCards")
                                      .Into(page.buttonClickDiamond)
                                      .OnTap([&page] { page.OnCostDiamond(); }),
                                  kit::Button(kGold, "manager_exchange_shop")
                                      .Named("GetDiamonds")
                                      .Into(page.buttonClickOpenShop)
                                      .OnTap([&page] { page.OnOpenShop(); })))
                           .show;
    Listen(channels.balanceUpdatedSE, page, &ManagerLevelUpExchange::OnRefresh);
}

}  // namespace merrodale
