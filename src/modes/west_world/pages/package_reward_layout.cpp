/*
 * Builds the page that shows what a package or the reached milestones gave, and the maker of its
 * cards. The page gets BuildCard as a function, because the number of cards is known only once the
 * rewards have been added up. The cards start below their place, and the page measures the way
 * from the first card to the FirstRow marker to lift them all.
 */
#include "commerce/rewards/box_reward_layout.h"
#include "commerce/rewards/box_reward_so.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/rules.h"
#include "modes/west_world/pages/package_reward_get_page.h"
#include "modes/west_world/pages/package_reward_item.h"
#include "modes/west_world/pages/west_world_pages.h"
#include "progression/managers/manager_card_layout.h"
#include "progression/managers/manager_content_item.h"
#include "ui/kit/kit.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

using namespace kit;

namespace {

constexpr float kCardHeight = 530;
// How far below its final place the grid begins.
constexpr float kRise = 360;

// The manager's area and the currency's area are stacked in one place and Init picks between them.
// The returned reference belongs to the node made under the parent.
PackageRewardItem& BuildCard(Node& parent, Rules& rules) {
    Node& node = Column().Named("RewardCard").Size(310, kCardHeight).Gap(6).Build(parent);
    auto& card = node.Add<PackageRewardItem>(rules.Get<GlobalDataManager>(), rules.Get<ManagerSo>());
    const Element currency = Card(kBlue, Picture({}, 200).Into(card.currencyIcon), Label().Into(card.textTitle))
                                 .Gap(40)
                                 .Into(card.currencyArea);
    Build(node, Stack(ManagerCard(rules).Into(card.managerArea), currency, RedDot().Into(card.redTip)).Grow(),
          Highlight().Into(card.countText));
    return card;
}

}  // namespace

void BuildPackageRewardGet(Node& root, Rules& rules) {
    auto& page = root.Add<PackageRewardGetPage>(PackageRewardGetPage::Links{
        rules.Get<GlobalDataManager>(), rules.Get<GlobalConfigDataManager>().GetRewardDataSo(), rules.Get<ManagerSo>(),
        rules.Get<RewardSendSo>(), rules.Get<BoxRewardSo>()});
    // Called once for each card. It keeps a reference to the rules, which must outlive the page.
    page.packageRewardItemTemplate = [&rules](Node & parent) -> auto& {
        return BuildCard(parent, rules);
    };
    auto& show = root.Add<DialogShow>();
    show.useScaleShow = false;
    page.dialogShow = &show;

    // FirstRow is only a marker, set half a card from the top: 530 / 2 = 265, the middle of a
    // first-row card. The grid's single column is a placeholder that the page replaces when it has
    // counted the cards.
    const Element cards =
        Stack(Rays(1500), Stack().Named("FirstRow").Size(1).Pinned(0.5f, 0, {0, kCardHeight / 2}).Into(page.rewardRoot),
              Grid(1).Named("Cards").Into(page.startPos).With([](Node& grid) {
                  grid.SetLocalPosition({0, -kRise, 0});
              }))
            .Anchored(Align::kCenter, Align::kCenter);
    // Hidden until ShowRewardAnim has set the last card moving.
    const Element proceed =
        kit::Button(kGreen, "box_continue").Named("Continue").Width(440).Hidden().Into(page.continueBtn).OnTap([&page] {
            page.OnClickContinueBtn();
        });
    // The 1180 of height hold two rows of cards, 2 * 530 = 1060, with 120 to spare.
    Build(root, Stack(RewardStage(rules.Get<GlobalDataManager>().IsInWestWorld()),
                      Column(Ribbon("package_reward_title"), Stack(cards).Height(1180), Stack(proceed).Height(120))
                          .Margin({0, 130, 0, 0})
                          .Anchored(Align::kAuto, Align::kCenter))
                    .Into(show.main));
}

}  // namespace merrodale
