/*
 * Builds the host's advert card, store sheet and toast as children of the overlay node. The card
 * and the sheet wrap the caller's reply so that finishing takes the node down and answers once,
 * whichever button or timer comes first. A toast expects no answer and removes itself after
 * fading.
 */
#include "desktop/host_overlay.h"

#include "engine/animation/tween.h"
#include "ui/kit/kit.h"

namespace merrodale {
namespace {

using namespace kit;

constexpr float kRewardedSeconds = 3;
constexpr float kInterstitialSeconds = 2;
constexpr float kToastSeconds = 3.5f;
constexpr float kToastFadeSeconds = 0.3f;
constexpr char kToastName[] = "HostToast";

/// What a card's buttons call: the card goes, and only the first answer counts.
std::function<void(bool)> Finisher(Node& card, std::function<void(bool)> reply) {
    // The doomed check turns away a late answer, such as a tap on the close button in the moment
    // the bar fills. Destroy must only mark the card here, because the reply is still read
    // afterwards from a closure that the card's own button holds.
    return [&card, reply = std::move(reply)](bool answer) {
        if (card.IsDoomed()) return;
        card.Destroy();
        reply(answer);
    };
}

}  // namespace

void ShowAdvertCard(Node& overlay, bool isRewarded, std::function<void(bool isComplete)> reply) {
    Node& card = overlay.AddChild("TestAdvert");
    const auto finish = Finisher(card, std::move(reply));
    Slider* timeBar = nullptr;
    Stack(Backdrop(),
          Card(kIndigo, Title("test_advert_title"), Picture("advert"),
               Body(isRewarded ? "test_advert_rewarded" : "test_advert_interstitial"), ProgressBar(kPink).Into(timeBar),
               CloseButton().Named("DismissAdvert").Pinned(1, 0, {-30, 30}).OnTap([finish] { finish(false); }))
              .Width(880)
              .Padding({60, 60, 60, 60})
              .Gap(28)
              .Anchored(Align::kCenter, Align::kCenter))
        .Floating()
        .Build(card);
    // The bar's pointer is null until the tree above has been built, so the tween has to come
    // after it. It fills at an even pace, in 3 seconds for a rewarded advert and 2 for the other
    // kind, and then answers true.
    Tween::To(*timeBar, timeBar->value, 1, isRewarded ? kRewardedSeconds : kInterstitialSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([finish] { finish(true); });
}

// Unlike the advert card, the sheet has no timer, so the reply waits until one of the two buttons
// is tapped. The product's title and price are shown as given, while the other texts are keys.
void ShowStoreSheet(Node& overlay, const std::string& title, const std::string& price,
                    std::function<void(bool isConfirmed)> reply) {
    Node& sheet = overlay.AddChild("TestStore");
    const auto finish = Finisher(sheet, std::move(reply));
    Stack(Backdrop(),
          Card(kWhite, Row(Icon("shop", 96), Title("test_store_title")),
               Well(Row(Heading().Literal(title).Left().Grow(), Heading().Literal(price))).Padding({32, 28}),
               Body("test_store_note"),
               Row(kit::Button(kGrey, "test_store_cancel").Named("CancelPurchase").Grow().OnTap([finish] {
                   finish(false);
               }),
                   kit::Button(kGreen, "test_store_confirm").Named("ConfirmPurchase").Grow().OnTap([finish] {
                       finish(true);
                   })))
              .Width(1000)
              .Padding(48)
              .Gap(32)
              .Margin(40)
              .InSafeArea()
              .Anchored(Align::kCenter, Align::kEnd))
        .Floating()
        .Build(sheet);
}

void ShowHostToast(Node& overlay, const std::string& text) {
    // Runs before the new toast is added, which bears the same name and would otherwise be
    // destroyed along with the old one.
    for (Node* child : overlay.Children()) {
        if (child->Name() == kToastName) child->Destroy();
    }
    Node& toast = Card(kNavy, Body().Literal(text))
                      .Named(kToastName)
                      .MaxWidth(940)
                      .Margin({0, 0, 0, 280})
                      .Anchored(Align::kCenter, Align::kEnd)
                      .Passing()
                      .Build(overlay);
    // The delay comes before the fade, so a toast stays for 3.5 seconds, fades for 0.3 and is gone
    // after about 3.8.
    Tween::Fade(toast, 0, kToastFadeSeconds).SetDelay(kToastSeconds).OnComplete([&toast] { toast.Destroy(); });
}

}  // namespace merrodale
