#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/clock.h"
#include "modes/festival/festival_types.h"

namespace merrodale {

class Archive;
class Random;
struct FestivalDataObject;

/// Amounts of the three things that a festival is built from.
struct FestivalMaterials {
    double WeedProduct = 0;
    double WeedCake = 0;
    double WeedWine = 0;

    bool Covers(const FestivalMaterials& need) const;
    bool operator==(const FestivalMaterials&) const = default;

    void Serialize(Archive& archive);
};

/// The terms of a festival order: what it needs, how long it takes and what it pays. Times are seconds.
struct FestivalOrderObject {
    FestivalOrderObject() = default;
    explicit FestivalOrderObject(const FestivalDataObject& row);

    FESTIVAL_ORDER_TYPE Type = FESTIVAL_ORDER_TYPE::ORDER_1;
    double WeedProduct = 0;
    double WeedCake = 0;
    double WeedWine = 0;
    double RewardBuildCard = 0;
    std::int64_t RewardCoinTime = 0;
    bool SendFreeChest = false;
    std::int64_t BuildTime = 0;
    int NeedRebuildTime = 0;
    int Star = 0;
    int VipLimit = 0;
    std::vector<FestivalMaterials> StageRequired;
    int RewardEmpirical = 0;

    /// Splits the materials over the four stages: products and cakes over the first three, all the wine in the last.
    void CreateStageRequired();

    void Serialize(Archive& archive);
};

/// A festival order that is on offer or being built. It is built in steps, each of one or more of its four stages.
struct FestivalContentOrderObject {
    static constexpr int kStageCount = 4;
    /// A VIP customer's face and line; the others' come before them.
    static constexpr int kVipPersonId = 10;
    static constexpr int kVipChatId = 5;

    /// Each stage's share of the build time and of the progress bar.
    static constexpr std::array<float, kStageCount> ProgressByStage = {0.3f, 0.3f, 0.3f, 0.1f};

    /// A build step: its last stage, and what all of its stages take.
    struct Step {
        int stage = 0;
        FestivalMaterials materials;
    };

    FestivalContentOrderObject() = default;
    FestivalContentOrderObject(merrodale::FestivalOrderObject order, int personId, double totalIncomePerSecond,
                               bool isVip, std::int64_t now, Random& random);

    merrodale::FestivalOrderObject FestivalOrderObject;
    double RewardCoinAmount = 0;  // the coins shown on the offer
    bool IsAccepted = false;
    bool IsBuilt = false;  // a step is running, or has run out and is not yet closed
    bool IsCompleted = false;
    int CurrentStage = -1;  // the last finished stage
    int TargetStage = 0;    // the next stage while idle; the step's last stage while building
    std::int64_t BuildEndTimestamp = 0;
    float BuildDurationProgress = 0;  // the running step's share of the whole
    std::int64_t BuildCountDown = 0;
    std::int64_t VipWaitEndTimestamp = 0;
    std::int64_t VipWaitCountDown = 0;
    std::int64_t VipBuildLimitEndTimestamp = 0;
    std::int64_t VipBuildLimitCountDown = 0;
    bool IsVip = false;
    bool IsVipLimitEnd = false;
    int personId = 1;  // the customer's portrait
    int chatId = 0;    // and line

    int GetPersonId() const;
    int GetChatId() const;

    /// A VIP pays double. GetRewardCoinAmount is seconds of income, not coins.
    double GetRewardBuildCard() const;
    double GetRewardCoinAmount() const;
    std::int64_t GetRewardEmpirical() const;

    void SetAsAccepted(std::int64_t now);
    void SetAsBuilt(int targetStage, std::int64_t now);
    bool IsBuilding() const { return IsBuilt && BuildCountDown > 0; }
    bool CanBuiltEnd() const { return IsBuilt && BuildCountDown <= 0; }
    void SetAsBuildEnd();
    void SpeedUp(std::int64_t seconds, std::int64_t now);

    // Each follows the clock forward, and takes its end back with it when it goes back. One not looked at yet has no
    // more left than it is ever given: the order's whole build time, the VIP's wait, and the order's VIP limit.
    void ResetBuildCountDown(std::int64_t now) {
        BuildCountDown = CountDownTo(BuildEndTimestamp, BuildCountDown, now, WholeBuildTime());
    }
    void ResetVipWaitCountDown(std::int64_t now);
    void ResetVipBuildLimitCountDown(std::int64_t now) {
        VipBuildLimitCountDown =
            CountDownTo(VipBuildLimitEndTimestamp, VipBuildLimitCountDown, now, FestivalOrderObject.VipLimit);
    }
    /// What all four stages take, as a step that builds them at once would be given.
    std::int64_t WholeBuildTime() const;

    /// The longest step that the stock covers or, when it covers none, the next stage alone. A completed order needs
    /// nothing.
    Step GetRequired(FestivalMaterials stock) const;

    /// From 0 to 1.
    float GetCurrentProgress() const;

    void Serialize(Archive& archive);
};

}  // namespace merrodale
