/*
 * Puts together the interface of three places with one shared routine, BuildUI, which the entry
 * points call with different Place values. BuildUI makes the canvas and the page stack first,
 * because the currency bar and the guides subscribe to the stack's currentChanged, and the fly-ins
 * in turn need the bar's node. The place decides which page manager and which guide are made, and
 * it is passed on as a flag to the bar and the fly-ins. Events from Channels are wired up along
 * the way, and the order of the calls is also the order of drawing.
 */
#include "scenes/ui_scenes.h"

#include "commerce/rewards/reward_send_so.h"
#include "engine/scene/listener.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/tap_blocker.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "infrastructure/save/storage_data_so.h"
#include "modes/small_town/small_town_cues.h"
#include "modes/west_world/west_world_manager.h"
#include "modes/west_world/west_world_skin.h"
#include "progression/hud/finance.h"
#include "progression/hud/finance_layout.h"
#include "progression/managers/reward_manager_card_layout.h"
#include "progression/orders/confirm_cancel_order.h"
#include "progression/tutorial/factory_cues.h"
#include "progression/tutorial/guide_chain_so.h"
#include "progression/tutorial/guide_layout.h"
#include "progression/tutorial/small_town_guide_so.h"
#include "ui/canvas_order.h"
#include "ui/effects/screen_effects_layout.h"
#include "ui/notices/notices_layout.h"
#include "ui/pages/game_small_town_ui_manager.h"
#include "ui/pages/game_ui_manager.h"
#include "ui/pages/input_block.h"

namespace merrodale {
namespace {

enum class Place { kFactory, kWestWorld, kSmallTown };

// The braced list is evaluated from left to right, so Pages, MiddleLayer and HighPages become
// children of root in that order. The callbacks keep references to objects held by the rules,
// which therefore have to outlive the stack.
PageStack& AddPageStack(Node& root, Rules& rules, Place place) {
    const PageStack::Wiring wiring{
        .parents = {&root.AddChild("Pages"), &root.AddChild("MiddleLayer"), &root.AddChild("HighPages")},
        .logEvent = [&log = rules.Get<EventLogManager>()](const std::string& name) { log.EventLog(name); },
        .save = [&storage = rules.Get<StorageDataSo>()] { storage.SaveBetweenGrants(); },
    };
    auto& stacks = rules.Get<GameUIManagerSo>();
    // The factory and West World share GameUIManager. Only the small town's manager does without
    // the SceneState.
    if (place == Place::kSmallTown) return root.Add<GameSmallTownUIManager>(wiring, stacks, rules.Get<OfflineSo>());
    return root.Add<GameUIManager>(wiring, stacks, rules.Get<OfflineSo>(), rules.Get<SceneState>());
}

Node& AddCurrencyBar(Node& root, Rules& rules, PageStack& stack, Place place) {
    Node& bar =
        root.Instantiate("CurrencyBar", [&](Node& node) { BuildFinance(node, rules, place == Place::kSmallTown); });
    // BuildFinance must have put a Finance on the node by now, since the result of Get is
    // dereferenced at once. With every page change the bar is switched off for VipInfo and on for
    // any other page.
    stack.currentChanged.Subscribe(bar, [&finance = *bar.Get<Finance>()](UI_TYPE page) {
        finance.ResetAddOn(page);
        finance.SetActive(page != UI_TYPE::VipInfo);
    });
    return bar;
}

void AddFactoryGuide(Node& root, Rules& rules, PageStack& stack) {
    AddGuide(root, rules, FactoryCues(rules));
    // The menu is not enabled afresh when a page that lay over it closes, so a step that fell due meanwhile starts
    // here.
    stack.currentChanged.Subscribe(root, [&chain = rules.Get<GuideChainSo>()] { chain.CheckGuideStart(); });
}

void AddSmallTownGuide(Node& root, Rules& rules, PageStack& stack) {
    AddGuide(root, rules, SmallTownCues(rules));
    // A moment later, so that no step starts over the offline dialog, which opens just after the menu.
    stack.currentChanged.Subscribe(root, [&root, &guide = rules.Get<SmallTownGuideSo>()] {
        root.After(0.05f, [&guide] { guide.CheckSmallTownGuideStart(); });
    });
}

// BuildUI calls this last, so that the blocker lies over all the other layers. InputBlock sits on
// root and is handed the blocker's node, which must exist first.
void AddInputBlock(Node& root) {
    Node& blocker = root.AddChild("InputBlock");
    blocker.Add<TapBlocker>(false);
    root.Add<InputBlock>(blocker);
}

/// Each layer is drawn over those before it.
void BuildUI(Node& root, Rules& rules, Channels& channels, Place place) {
    auto& canvas = root.Add<Canvas>(canvas_order::kPages);
    // The flag is negated: true turns the canvas off, false turns it on again.
    Listen(root, channels.freeCameraSwitchSE, [&canvas](bool isFree) { canvas.SetEnabled(!isFree); });
    PageStack& stack = AddPageStack(root, rules, place);
    Listen(channels.uiShowSE, stack, &PageStack::OnUIShow);
    // The event belongs to GameUIManager, so where root has none the rewards are not hooked up at
    // all.
    if (auto* factoryPages = root.Get<GameUIManager>()) {
        Listen(root, factoryPages->startedWithoutOffline, [&root, &rewards = rules.Get<RewardSendSo>()] {
            WestWorldManager::Instance(root.GetEngine())->AutoShowMilestoneRewardPage();
            rewards.ShowHeldPackages();
            rewards.ShowPackageBoxes();
            rewards.ShowWaitingBoxes();
        });
    }

    Node& currencyBar = AddCurrencyBar(root, rules, stack, place);
    root.Instantiate(
        "ConfirmCancelOrder", [&rules](Node& dialog) { BuildConfirmCancelOrder(dialog, rules); }, false);
    AddManagerCardReward(root, rules);
    // West World matches neither test and gets no guide.
    if (place == Place::kFactory) AddFactoryGuide(root, rules, stack);
    if (place == Place::kSmallTown) AddSmallTownGuide(root, rules, stack);
    AddBursts(root, channels.levelUpAnimationSE, channels.buttonAnimationSE);
    AddFlyIns(root, currencyBar, place == Place::kWestWorld, channels.showCollectionEffectSE);
    AddTipsInfo(root, channels.showTipsSE);
    AddNotice(root, channels.noticeSE);
    AddToast(root, channels.toastSE);
    AddInputBlock(root);
}

}  // namespace

void BuildGameUI(Node& root, Rules& rules, Channels& channels) {
    BuildUI(root, rules, channels, Place::kFactory);
}

// The skin is put on root before BuildUI creates any node. From there on the course is that of the
// factory, without the guide.
void BuildWestWorldGameUI(Node& root, Rules& rules, Channels& channels) {
    AddWestWorldSkin(root);
    BuildUI(root, rules, channels, Place::kWestWorld);
}

void BuildSmallTownGameUI(Node& root, Rules& rules, Channels& channels) {
    BuildUI(root, rules, channels, Place::kSmallTown);
}

}  // namespace merrodale
