/*
 * Builds the popup as a hidden widget tree, storing each widget the controller needs in its
 * pointers along the way. The bar is cut from the controller's own edges and multipliers, and both
 * buttons call back into it.
 */
#include "services/controllers/ad_reward_layout.h"

#include "services/controllers/ad_reward_controller.h"
#include "ui/kit/kit.h"

namespace merrodale {
namespace {

using namespace kit;

Element Segment(int index) {
    // The first tone belongs to ×2, so MultiplierOf must stay within 2 to 5; anything else makes
    // at() throw.
    constexpr std::array kToneByMultiplier{kBlue, kIndigo, kPurple, kGold};
    const auto& edges = AdRewardController::kEdges;
    const int multiplier = AdRewardController::MultiplierOf(index);
    // Larger multipliers get larger text: ×2 is 32 and ×5 is 59. The width is the gap between two
    // edges, so segment 3 spans 78 - (-86) = 164.
    return Stack(Outlined().Literal(fmt::format("×{}", multiplier)).FontSize(14.0f + 9.0f * multiplier))
        .Plated(kToneByMultiplier.at(multiplier - 2), Finish::kBarFill, 12)
        .Padding(0)
        .Size(edges.at(index + 1) - edges.at(index), 96);
}

}  // namespace

AdRewardController& BuildAdReward(Node& parent) {
    Node& root = Stack().Named("AdReward").Floating().Hidden().Build(parent);
    auto& popup = root.Add<AdRewardController>();
    // The segments must touch, with no gap or padding, for their widths to add up to the 640
    // between the outer edges.
    Build(root, Backdrop(),
          Card(kPaper, Title("dev_multiplier"), Picture("coin", 260).Into(popup.coinImage),
               Highlight().Into(popup.baseReward),
               Stack(Row(Each(AdRewardController::kSegments, Segment)).Gap(0).Into(popup.adDouble),
                     Icon("arrow_up", 72).Pinned(0.5f, 0.5f).Into(popup.indicator))
                   .Anchored(Align::kCenter)
                   .Margin({0, 0, 0, 80}),
               kit::Button(kPink, Icon("advert", 72), Label().Into(popup.rewardText))
                   .Named("Multiply")
                   .Margin({60, 0})
                   .Into(popup.adButton)
                   .OnTap([&popup] { popup.ShowAd(); }),
               Stack(kit::Button(kBlue, "dev_continue").Named("Continue").Into(popup.continueButton).OnTap([&popup] {
                   popup.Hide();
               }))
                   .Margin({60, 0})
                   .Height(120))
              .Padding(48)
              .Gap(28)
              .Anchored(Align::kCenter, Align::kCenter));
    return popup;
}

}  // namespace merrodale
