/*
 * Builds the hidden pop-up for won manager cards and connects it to the pass system's reward
 * action. The action shows the panel through InitializeManager, and a tap hides it again.
 */
#include "progression/managers/reward_manager_card_layout.h"

#include "engine/scene/listener.h"
#include "engine/widgets/text.h"
#include "infrastructure/rules.h"
#include "progression/managers/manager_card_layout.h"
#include "progression/managers/manager_content_item.h"
#include "progression/managers/reward_manager_card_effect_manager.h"
#include "progression/pass/pass_system_manager.h"
#include "ui/kit/kit.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {

void AddManagerCardReward(Node& canvas, Rules& rules) {
    using namespace kit;
    // The component sits on a node of its own outside the panel, so hiding the panel leaves that
    // node active for the next win.
    auto& popUp = canvas.AddChild("ManagerCardReward").Add<RewardManagerCardEffectManager>();
    // Goes on the last layer of the stack, which lies over the card and the backdrops and so takes
    // the tap.
    const auto closesOnTap = [&popUp](Node& node) {
        node.Add<ClickTrigger>().OnClick.Subscribe(popUp, [&popUp] { popUp.OnClose(); });
    };
    // Dimmed twice, so that the words of the page beneath do not compete.
    Stack(Backdrop(), Backdrop(),
          Column(Rays(1000), Ribbon(Title().Into(popUp.textTitle)),
                 ManagerCard(rules).Width(340).Into(popUp.managerContentItem),
                 Highlight().FontSize(110).Into(popUp.textIncrCount), Outlined("manager_card_continue"))
              .Gap(30)
              .Content(Align::kCenter)
              .Anchored(Align::kCenter, Align::kCenter)
              .Into(popUp.content),
          Stack().Named("Continue").With(closesOnTap))
        .Named("Panel")
        .Hidden()
        .Into(popUp.panelObj)
        .Build(popUp.GetNode());
    // Connected after Build, because InitializeManager uses the widget pointers that Into fills.
    Listen(rules.Get<PassSystemManager>().ShowManagerCardRewardAction, popUp,
           &RewardManagerCardEffectManager::InitializeManager);
}

}  // namespace merrodale
