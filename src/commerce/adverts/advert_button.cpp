/*
 * Builds the element that carries a ButtonAdTicket and fills in the node and label pointers it
 * works with. The component picks the face and handles the payment, while this code supplies the
 * four faces and routes every tap to OnClick. Three faces can be tapped; the waiting one only
 * shows its text.
 */
#include "commerce/adverts/advert_button.h"

#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "ui/kit/kit.h"

namespace merrodale {

kit::Element AdvertButton(Rules& rules, std::function<void()> onReward) {
    using namespace kit;
    // The element returned here keeps this function until there is a node to build on, so onReward
    // is copied in, while rules is held by reference and must still exist then.
    const auto build = [&rules, onReward](Node& root) {
        auto& channels = rules.Get<Channels>();
        auto& button = root.Add<ButtonAdTicket>(
            rules.Get<GlobalDataManager>(), rules.Get<OrvaneSystem>(), rules.Get<InterstitialVideoManager>(),
            rules.Get<RewardVideoLogManager>(), rules.Get<EventLogManager>(), channels.balanceUpdatedSE);
        button.OnClickEvent = onReward;
        const auto face = [&button](Tone tone, const char* icon) {
            return kit::Button(tone, Icon(icon, 68), Label().Into(button.textDesc)).OnTap([&button] {
                button.OnClick();
            });
        };
        // Only the advert face starts visible, and the first OnRefresh puts the right one in its
        // place.
        Build(root, face(kPink, "advert").Named("WatchAdvert").Into(button.objButtonPlayAd),
              face(kPink, "ad_ticket")
                  .Named("UseTicket")
                  .Holding(Badge(Label().Into(button.textPrice)))
                  .Into(button.objButtonAdTicket)
                  .Hidden(),
              face(kGreen, "crown").Named("FreeForVip").Into(button.objButtonVip).Hidden(),
              Row(Icon("clock", 56), Label().Into(button.waitTimeText))
                  .Named("AdvertWait")
                  .Content(Align::kCenter, Align::kCenter)
                  .Padding({24})
                  .Plated(kGrey, Finish::kButton)
                  .Blocking()
                  .Into(button.objwaitTime)
                  .Hidden());
        // A shop purchase can change who pays and how, so the face follows at once and not at the
        // next timed refresh.
        Listen(root, channels.shopBuySuccessSE, [&button] { button.OnRefresh(); });
    };
    return Stack().Named("Advert").Prepared(build);
}

}  // namespace merrodale
