/*
 * Builds the two price buttons out of kit elements and ties them to their components. Each builder
 * adds the component to its node, hands it the caller's action, and uses Into to give it the nodes
 * and texts that it later refreshes. Prices and states are not set here; they come with the first
 * OnRefresh.
 */
#include "commerce/shop/price_buttons_layout.h"

#include "commerce/shop/button_coin_purchase.h"
#include "commerce/shop/button_diamond.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/rules.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

constexpr float kCompactHeight = 136;

// One face of the coin button: the usual price button if the look has an icon, otherwise a compact
// one with the label above the price.
Element Face(const CoinButtonLook& look, Tone tone, Element price) {
    if (!look.icon.empty()) return PriceButton(tone, look.icon, Label(look.label), price);
    if (tone == kGrey) price = Pill(kWhite, price).Padding({16, 0});  // where red can be read
    return kit::Button(tone,
                       Column(Label(look.label).FontSize(32), price).Gap(-2).Content(Align::kAuto, Align::kCenter))
        .Height(kCompactHeight)
        .Padding({16, 6, 16, 18});
}

}  // namespace

Element CoinButton(Rules& rules, CoinButtonLook look, std::function<void()> buy) {
    Element frame = Stack();
    if (look.icon.empty()) frame.Size(260, kCompactHeight);
    // The look and the action are captured by copy, as the builder may run after this function has
    // returned; rules is held by reference and must live on.
    return frame.Prepared([&rules, look, buy](Node& node) {
        auto& button = node.Add<ButtonCoinPurchase>(rules.Get<StorageDataSo>(), rules.Get<GlobalConfigDataManager>(),
                                                    rules.Get<Channels>().buttonAnimationSE);
        button.OnClickEvent = buy;
        // One element used in both faces, so each adds its text to textPrices and OnRefresh fills
        // both.
        const Element price = Label().Into(button.textPrices);
        Element purchase = Face(look, look.tone, price).Named("Buy").OnTap([&button] { button.OnClick(); });
        if (look.repeats) purchase.Repeating();
        // The tappable face, its grey twin and the completed mark share the stack. The last two
        // start hidden until OnRefresh picks one of the three, and the twin's click is switched
        // off so that it takes no purchase.
        Build(node, purchase.Into(button.objButtonPurchase),
              Face(look, kGrey, price)
                  .Named("Unaffordable")
                  .Into(button.objButtonPurchaseInactive)
                  .Hidden()
                  .With([](Node& twin) { twin.Get<ButtonClick>()->SetEnabled(false); }),
              Pill(kTeal, Icon("check", 48), Label(look.completedLabel)).Into(button.objCompleted).Hidden());
    });
}

Element DiamondButton(Rules& rules, std::function<void()> whenPaid) {
    return Stack().Prepared([&rules, whenPaid](Node& node) {
        Channels& channels = rules.Get<Channels>();
        auto& button =
            node.Add<ButtonDiamond>(rules.Get<GlobalDataManager>(), channels.uiShowSE, channels.balanceUpdatedSE);
        // Runs after the diamonds are taken, so the action must not charge for them again.
        button.OnClickEvent = whenPaid;
        kit::Button(kPurple, Label().Into(button.textDesc), Icon("diamond", 60), Label().Into(button.textPrice))
            .OnTap([&button] { button.OnClick(); })
            .Build(node);
    });
}

}  // namespace merrodale
