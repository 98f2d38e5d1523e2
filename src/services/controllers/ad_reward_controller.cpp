/*
 * Runs a reward screen where an indicator sweeps over a row of segments and the one it is on
 * multiplies the base reward. OnUpdate follows the indicator and keeps selectIndex, the labels and
 * the shown amount in step. ShowAd freezes that choice, blinks its label and then reports the
 * multiplied amount, while Hide reports the plain one. OnEnable resets the state for each showing,
 * and OnDisable stops the sweep and the timers.
 */
#include "services/controllers/ad_reward_controller.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"

namespace merrodale {
namespace {

constexpr int kBestSegment = 3;
constexpr int kBestMultiplier = 5;
constexpr float kIndicatorY = -80;
// One way only; the sweep back takes as long again.
constexpr float kSweepSeconds = 1.5f;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kContinueDelay = 3;
constexpr double kSecondsBetweenPicks = 3;

constexpr Color kBestColor{1, 0, 0, 1};
constexpr Color kChosenColor{0, 1, 0, 1};
constexpr Color kPlainColor{1, 1, 1, 1};

std::string Plus(int amount) {
    return fmt::format("+{}", amount);
}

}  // namespace

// Gives the segment under x, counted from 0. A position outside the edges falls back to segment 0.
int AdRewardController::SegmentAt(float x) {
    if (x < kEdges.front() || x > kEdges.back()) return 0;
    // On the first edge one edge is passed, which gives segment 0. On the last edge all are
    // passed, and the min keeps the result inside the last segment.
    const auto edgesPassed = static_cast<int>(std::ranges::upper_bound(kEdges, x) - kEdges.begin());
    return std::min(edgesPassed, kSegments) - 1;
}

int AdRewardController::MultiplierOf(int segment) {
    // One less for each step away from the best segment: 3 gives 5, 2 and 4 give 4, and 0 gives 2.
    return kBestMultiplier - std::abs(segment - kBestSegment);
}

void AdRewardController::OnCreate() {
    SceneSingleton::OnCreate();
    // Labels are looked up by segment number, so the texts under adDouble must come in the order
    // of the segments.
    randomText = adDouble->GetAllInChildren<Text>();
    Tween::Scale(*adButton, 1.1f, 0.5f).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void AdRewardController::OnEnable() {
    continueButton->SetActive(false);
    After(kContinueDelay, [this] { continueButton->SetActive(true); });
    completed = false;
    selectIndex = -1;  // The amount may have changed, so the first frame must redraw.
    baseReward->SetText(Plus(baseRewardAmount));
    indicator->SetLocalPosition({kEdges.front(), kIndicatorY, 0});
    indicatorSequence = Tween::LocalMoveX(*indicator, kEdges.back(), kSweepSeconds)
                            .SetEase(Ease::InOutQuart)
                            .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void AdRewardController::OnDisable() {
    indicatorSequence.Kill();
    // Otherwise the timer from OnEnable could show the continue button too early after a quick
    // close and reopen.
    CancelTimers();
}

void AdRewardController::OnUpdate(float /*deltaTime*/) {
    const int segment = SegmentAt(indicator->LocalPosition().x);
    // Redraws only when the segment changes, and not after a pick, so selectIndex stays on the
    // chosen one.
    if (completed || segment == selectIndex) return;
    selectIndex = segment;
    for (Text* label : randomText) {
        label->color = kPlainColor;
    }
    randomText.at(segment)->color = segment == kBestSegment ? kBestColor : kChosenColor;
    rewardText->SetText(Plus(MultipliedAmount()));
}

void AdRewardController::SetBaseRewardAmount(int amount) {
    baseRewardAmount = amount;
    baseReward->SetText(Plus(amount));
}

void AdRewardController::ShowAd() {
    const double now = GetEngine().Time();
    // Before the first update there is no segment to pay for. After a pick at 10 s, another at 13
    // s is still ignored; a later one pays the same segment again.
    if (selectIndex == -1 || (completed && now - clickTime <= kSecondsBetweenPicks)) return;
    indicatorSequence.Kill();
    completed = true;
    clickTime = now;
    const int amount = MultipliedAmount();
    baseReward->SetText(Plus(amount));

    Text& label = *randomText.at(selectIndex);
    // Four passes of 0.2 s, so the action comes about 0.8 s after the pick. An even number of
    // passes ends on the label's own color.
    Tween::To(label, label.color, Color{0, 0, 0, 0}, kBlinkSeconds)
        .SetLoops(4, LoopType::Yoyo)
        .OnComplete([this, amount] {
            // The amount was copied at the pick, so a new base amount set during the blink does
            // not change what is paid.
            if (adRewardAction) adRewardAction(amount);
        });
}

void AdRewardController::Hide() {
    // Puts back the plain amount, which ShowAd may have overwritten with the multiplied one.
    baseReward->SetText(Plus(baseRewardAmount));
    if (hideAction) hideAction(baseRewardAmount);
}

Vec2 AdRewardController::StartPosition() const {
    return CanvasPositionOf(coinImage->GetNode());
}

int AdRewardController::MultipliedAmount() const {
    // Multiplied as a double because an int could overflow: 1000000000 times 5 is held at the
    // largest int.
    return SaturatingCast(static_cast<double>(baseRewardAmount) * MultiplierOf(selectIndex));
}

}  // namespace merrodale
