/*
 * Puts the purchase manager and its waiting screen into the scene and connects them to the
 * channels. The manager gets everything it uses through Links, including the canDeliver test that
 * OnUpdate asks before each grant. Requests raised on the two purchase channels then reach it as
 * method calls.
 */
#include <algorithm>

#include "commerce/commerce_pages.h"
#include "commerce/purchases/iap_manager.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/animation/tween.h"
#include "engine/scene/listener.h"
#include "engine/widgets/canvas.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/rules.h"
#include "infrastructure/scene_state.h"
#include "ui/canvas_order.h"
#include "ui/kit/kit.h"
#include "ui/pages/game_ui_manager_so.h"

namespace merrodale {

void AddIAPManager(Node& root, Rules& rules, Channels& channels) {
    using namespace kit;
    // Refuses while a scene loads, while no page stack is shown or the stack is empty, and while a
    // reward page is open. A second grant therefore waits until the player has closed the first
    // one's page. Shown() is tested before it is followed, as it can be null.
    const auto canDeliver = [&stacks = rules.Get<GameUIManagerSo>(), &place = rules.Get<SceneState>()] {
        if (place.isLoadingScene || !stacks.Shown()) return false;
        const std::vector<UI_TYPE>& pages = stacks.Shown()->OpenPages();
        const auto isOpen = [&pages](UI_TYPE page) { return std::ranges::count(pages, page) > 0; };
        return !pages.empty() && !isOpen(UI_TYPE::PackageRewardGet) && !isOpen(UI_TYPE::PackageBoxReward);
    };
    Node& node = root.AddChild("Purchases");
    node.Add<Canvas>(canvas_order::kStoreBusy);
    auto& manager = node.Add<IAPManager>(IAPManager::Links{
        .store = rules.Get<Store>(),
        .catalogue = rules.Get<GlobalConfigDataManager>().GetShopDataSo(),
        .iapSo = rules.Get<IAPSo>(),
        .shopSo = rules.Get<ShopSo>(),
        .rewardSendSo = rules.Get<RewardSendSo>(),
        .storage = rules.Get<StorageDataSo>(),
        .interstitials = rules.Get<InterstitialVideoManager>(),
        .eventLog = rules.Get<EventLogManager>(),
        .feishu = rules.Get<FeishuManager>(),
        .toastSo = channels.toastSE,
        .iapInitializedSE = channels.iapInitializedSE,
        .canDeliver = canDeliver,
    });

    const Element spinner = Icon("refresh", 120).With([](Node& icon) {
        // A full turn every 1.2 s; the linear ease keeps the speed even where one loop meets the
        // next.
        Tween::LocalRotate(icon, {0, 0, -360}, 1.2f).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    });
    // Fills manager.loading, which the manager switches on and off without a null test. It stays
    // hidden until a purchase starts.
    Stack(Backdrop(),
          Card(kIndigo, spinner, Label("store_waiting")).Padding({60, 44}).Anchored(Align::kCenter, Align::kCenter))
        .Named("Waiting")
        .Hidden()
        .Into(manager.loading)
        .Build(node);

    // Connected last, when the waiting screen exists, because PurchaseProduct uses it.
    Listen(channels.buyProductSE, manager, &IAPManager::PurchaseProduct);
    Listen(channels.restorePurchasesSE, manager, &IAPManager::RestorePurchases);
}

}  // namespace merrodale
