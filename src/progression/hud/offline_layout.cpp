/*
 * Builds the dialog that pays out what was earned during an absence and connects it to its
 * component. BuildOfflineDialog lays out the widgets, stores them in the fields of any
 * OfflineDialog and routes the three buttons to its handlers. BuildOffline supplies the Offline
 * component and the factory's sprites, then sets what follows closing and when the figures are
 * refreshed.
 */
#include "progression/hud/offline_layout.h"

#include "commerce/adverts/advert_button.h"
#include "commerce/adverts/button_ad_ticket.h"
#include "commerce/shop/button_diamond.h"
#include "commerce/shop/price_buttons_layout.h"
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "infrastructure/scene_state.h"
#include "progression/hud/offline.h"
#include "progression/progression_pages.h"
#include "ui/kit/kit.h"
#include "ui/pages/dialog_show.h"
#include "ui/pages/game_ui_manager.h"

namespace merrodale {

using namespace kit;

void BuildOfflineDialog(OfflineDialog& page, Rules& rules, const char* body, const char* picture, const char* coin) {
    // The handlers hold the page by reference, so it must outlive the buttons. OnCostDiamond is
    // virtual, so Offline's own override runs for the tripled reward.
    page.dialogShow =
        &Dialog(page.GetNode(), Header("offline_title").WithoutClose(), Body(body), Picture(picture),
                Row(Icon(coin, 100), Highlight().FontSize(96).Into(page.textOfflineReward)),
                Well(Label().Into(page.textOfflineDuration), Caption().Into(page.textOfflineLimit)),
                Grid(2, AdvertButton(rules, [&page] { page.OnPlayAd(); }).Named("Double").Into(page.buttonAdTicket),
                     DiamondButton(rules, [&page] { page.OnCostDiamond(); }).Named("Triple").Into(page.buttonDiamond)),
                kit::Button(kGreen, "offline_collect").Named("Collect").OnTap([&page] { page.OnContinue(); }))
             .show;
}

void BuildOffline(Node& root, Rules& rules) {
    auto& page = root.Add<Offline>(rules.Get<OfflineSo>(), rules.Get<RewardSendSo>(), rules.Get<EventLogManager>());
    const char* coin = rules.Get<SceneState>().isInWestWorld ? "westworld_coin" : "coin";
    BuildOfflineDialog(page, rules, "offline_body", "money_bag", coin);

    // Must come after BuildOfflineDialog, which sets dialogShow. There may be no GameUIManager
    // when the dialog closes; then nothing is raised.
    page.dialogShow->AfterCloseAction = [&engine = root.GetEngine()] {
        if (auto* pages = GameUIManager::Instance(engine)) pages->startedWithoutOffline.Raise();
    };

    // The reward follows the income, which a boost's end or a purchase in the shop may change.
    Listen(rules.Get<Channels>().intervalVoidSo, page, &Offline::OnRefresh);
}

}  // namespace merrodale
