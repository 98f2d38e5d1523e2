/*
 * Builds the pages on which managers are levelled and connects them to the rules. AddPage creates
 * the component and its listeners, then the staff layout builds the widgets, whose pointers are
 * stored in the page through Into. The ordinary, shop and super pages share these steps and differ
 * in tone, stage and one flag.
 */
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "progression/managers/manager_level_up.h"
#include "progression/managers/manager_level_up_exchange.h"
#include "progression/managers/staff_pages_layout.h"
#include "progression/progression_pages.h"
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
    // LevelUp raises the balance channel before this one, and the new level is already stored when
    // either is raised.
    Listen(root, channels.managerLevelUpSE, [&page] { page.OnLevelUp(); });
    // Hire cards are part of the price, so a changed balance can change what the page offers.
    Listen(root, channels.balanceUpdatedSE, [&page] { page.OnRefresh(); });
    return page;
}

// The tap handler holds the page by reference and reads objDriverTips when tapped, by which time
// Into has filled it.
Element Effect(ManagerLevelUp& page) {
    return Element().Holding(Card(kNavy, Row(Icon({}, 120).Into(page.imageMangerLevelUpIcon),
                                             Label().FontSize(44).Into(page.textCommonDesc)))
                                 .Into(page.objContent),
                             Row(Icon("info", 56), Caption("manager_driver_hint"))
                                 .Named("DriverTip")
                                 .Height(100)
                                 .Into(page.objDriverTips)
                                 .OnTap([&page] { page.OnTip(*page.objDriverTips); }));
}

}  // namespace

void BuildManagerLevelUp(Node& root, Rules& rules) {
    auto& page = AddPage<ManagerLevelUp>(root, rules);
    BuildStaffLevelUp(page, kBlue, StaffStage(page), Effect(page));
}

void BuildManagerInfoInShop(Node& root, Rules& rules) {
    BuildManagerLevelUp(root, rules);
    // Get finds the page that the call above has just added, so the two lines cannot be swapped.
    root.Get<ManagerLevelUp>()->isInShop = true;
}

void BuildSuperManagerLevelUp(Node& root, Rules& rules) {
    auto& page = AddPage<SuperManagerLevelUp>(root, rules);
    // The stage's plate goes into bgImage, which SuperManagerLevelUp::OnEnable tones. The negative
    // gap lets the ribbon overlap the stage.
    BuildStaffLevelUp(page, kPurple,
                      Column(StaffStage(page).Into(page.bgImage), Ribbon(Label().Into(page.textSkillName))).Gap(-30),
                      Effect(page));
}

void BuildManagerLevelUpExchange(Node& root, Rules& rules) {
    BuildStaffExchange(root.Add<ManagerLevelUpExchange>(StaffExchangeLinks(rules), rules.Get<ManagerSo>()), rules,
                       "manager_exchange_shop");
}

}  // namespace merrodale
