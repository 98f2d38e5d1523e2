/*
 * Splits a credit among several coin icons, launches them one after another and pays each share
 * when its coin lands. FlyCoin takes hidden coins or builds new ones, PlayFly moves them, and the
 * landing callback hides the coin, credits the user and pulses the target. Hiding a coin is what
 * makes it free for a later flight.
 */
#include "services/controllers/fly_coin_controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/widgets/layout.h"
#include "services/backend/user_manager.h"
#include "ui/kit/pictures.h"

namespace merrodale {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kSecondsBetweenCoins = 0.1f;
constexpr float kPulseSeconds = 0.05f;
constexpr float kPulseGrowth = 0.2f;

}  // namespace

FlyCoinController::FlyCoinController(UserManager& userManager, std::string coinSprite)
    : userManager(userManager), coinSprite(std::move(coinSprite)) {}

void FlyCoinController::OnCreate() {
    SceneSingleton::OnCreate();
    SetActive(false);
}

void FlyCoinController::FlyCoin(Vec2 startPosition, Node& end, int addCoins, int flyCount) {
    SetActive(true);
    // This must come before the clamp, whose upper bound may not fall below 1.
    if (addCoins <= 0) return;
    // No coin flies without a share: 3 to credit with a flyCount of 6 sends 3 coins.
    const int count = std::clamp(flyCount, 1, addCoins);
    // Read once before the launch, so that each pulse of this flight returns to the same size.
    const Vec3 originScale = end.LocalScale();
    for (int index = 0; Node * coin : TakeCoins(count)) {
        coin->SetActive(true);
        SetCanvasPosition(*coin, startPosition);
        // The last coin carries the remainder: 20 over 6 coins is five shares of 3 and one of 5.
        const int share = addCoins / count + (index == count - 1 ? addCoins % count : 0);
        PlayFly(*coin, index++, count, originScale, share, end);
    }
}

std::vector<Node*> FlyCoinController::TakeCoins(int count) {
    std::vector<Node*> coins;
    // Coins are shown only after the whole list is gathered, so one call cannot hand out the same
    // child twice.
    for (Node* child : GetNode().Children()) {
        if (!child->IsActive() && std::ssize(coins) < count) coins.push_back(child);
    }
    // New icons become children of this node, which adds them to the stock for later calls.
    while (std::ssize(coins) < count) {
        coins.push_back(&kit::Icon(coinSprite).Pinned(0.5f, 0.5f).Build(GetNode()));
    }
    return coins;
}

void FlyCoinController::PlayFly(Node& coin, int index, int childCount, Vec3 originScale, int addCount, Node& end) {
    // Coin 5 waits 0.5 s and lands at 1 s.
    Tween::LocalMove(coin, Vec3(OffsetToReach(coin, CanvasPositionOf(end)), 0), kFlightSeconds)
        .SetDelay(static_cast<float>(index) * kSecondsBetweenCoins)
        .SetEase(Ease::OutSine)
        .OnComplete([=, this, &coin, target = Handle(end)] {
            coin.SetActive(false);
            // The credit does not depend on the target: if that node is gone by now, only the
            // pulse is dropped.
            userManager.AddCoin(addCount);
            if (target) ShowCoinAnimation(*target, originScale, index == childCount - 1);
            LogDebug("FlyCoin {} Add {}", index, addCount);
        });
}

void FlyCoinController::ShowCoinAnimation(Node& end, Vec3 originScale, bool last) {
    const Tween pulse = Tween::Sequence(end)
                            .Append(Tween::Scale(end, originScale + kPulseGrowth, kPulseSeconds))
                            .Append(Tween::Scale(end, originScale, kPulseSeconds))
                            .SetEase(Ease::InCubic);
    if (last) pulse.OnComplete([&end, originScale] { end.SetLocalScale(originScale); });
}

}  // namespace merrodale
