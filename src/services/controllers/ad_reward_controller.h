#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

class Image;
class Text;

/// The popup that multiplies a reward: an indicator sweeps a bar of multipliers until the player stops it. It only
/// reports the amount; whoever shows it pays, and closes it.
class AdRewardController : public SceneSingleton<AdRewardController> {
public:
    /// Where the segments begin and end, by the indicator's local x.
    static constexpr std::array<float, 8> kEdges{-320, -275, -182, -86, 78, 172, 266, 320};
    static constexpr int kSegments = kEdges.size() - 1;

    static int SegmentAt(float x);
    static int MultiplierOf(int segment);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float deltaTime) override;

    void SetBaseRewardAmount(int amount);
    /// The advert button: stops the indicator and takes the multiplied reward.
    void ShowAd();
    /// The continue button: takes the base reward.
    void Hide();
    /// The canvas point from which coins should fly.
    Vec2 StartPosition() const;

    Node* continueButton = nullptr;
    Text* rewardText = nullptr;
    Image* coinImage = nullptr;
    Text* baseReward = nullptr;
    Node* indicator = nullptr;
    Node* adDouble = nullptr;
    Node* adButton = nullptr;
    std::function<void(int amount)> hideAction;
    std::function<void(int amount)> adRewardAction;

private:
    int MultipliedAmount() const;

    int baseRewardAmount = 0;
    Tween indicatorSequence;
    std::vector<Text*> randomText;
    bool completed = false;
    int selectIndex = -1;
    double clickTime = 0;
};

}  // namespace merrodale
