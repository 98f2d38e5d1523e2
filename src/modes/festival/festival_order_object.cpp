/*
 * Works out the terms of a festival order and carries it through its building steps. GetRequired
 * chooses how many stages the stock can pay for, SetAsBuilt starts them as one step, and
 * SetAsBuildEnd closes the step and moves to the next stage. Those last two check nothing and take
 * no materials, so the caller has to do both. Progress is read from the stored countdown and is as
 * fresh as its last reset.
 */
#include "modes/festival/festival_order_object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/save/saved_range.h"
#include "modes/festival/festival_data_so.h"

namespace merrodale {

namespace {

constexpr SavedRange kPersonIds{1, FestivalContentOrderObject::kVipPersonId};
constexpr SavedRange kChatIds{0, FestivalContentOrderObject::kVipChatId};

int RewardFactor(bool isVip) {
    return isVip ? 2 : 1;
}

}  // namespace

bool FestivalMaterials::Covers(const FestivalMaterials& need) const {
    return WeedProduct >= need.WeedProduct && WeedCake >= need.WeedCake && WeedWine >= need.WeedWine;
}

void FestivalMaterials::Serialize(Archive& archive) {
    ARCHIVE_WITHIN(archive, kSavedCount, WeedProduct, WeedCake, WeedWine);
}

// The table counts its types from 1 and its times in minutes, while the order uses the enum's
// value and seconds. FestivalId 3 with a BuildTime of 20 becomes the type of value 2 and 1200
// seconds.
FestivalOrderObject::FestivalOrderObject(const FestivalDataObject& row)
    : Type(static_cast<FESTIVAL_ORDER_TYPE>(row.FestivalId - 1)),
      WeedProduct(row.WeedProduct),
      WeedCake(row.WeedCake),
      WeedWine(row.WeedWine),
      RewardBuildCard(row.RewardBuildCard),
      RewardCoinTime(row.RewardCoinTime),
      SendFreeChest(row.SendFreeChest == 1),
      BuildTime(row.BuildTime * 60),
      NeedRebuildTime(row.NeedRebuildTime),
      Star(row.Star),
      VipLimit(row.VipLimit * 60) {
    CreateStageRequired();
}

// The third stage takes what rounding left over, so the stages add up to the total: 10 products
// become 3, 3 and 4, and 11 become 4, 4 and 3. It has to run again whenever the amounts change.
void FestivalOrderObject::CreateStageRequired() {
    const double product = std::nearbyint(WeedProduct / 3);
    const double cake = std::nearbyint(WeedCake / 3);
    StageRequired = {
        {product, cake, 0}, {product, cake, 0}, {WeedProduct - 2 * product, WeedCake - 2 * cake, 0}, {0, 0, WeedWine}};
}

void FestivalOrderObject::Serialize(Archive& archive) {
    ARCHIVE(archive, Type, SendFreeChest, NeedRebuildTime, StageRequired);
    ARCHIVE_WITHIN(archive, kSavedCount, WeedProduct, WeedCake, WeedWine, RewardBuildCard, RewardCoinTime, BuildTime,
                   Star, VipLimit, RewardEmpirical);
}

FestivalContentOrderObject::FestivalContentOrderObject(merrodale::FestivalOrderObject order, int personId,
                                                       double totalIncomePerSecond, bool isVip, std::int64_t now,
                                                       Random& random)
    : FestivalOrderObject(std::move(order)),
      IsVip(isVip),
      personId(personId),
      chatId(random.IntBetween(0, kVipChatId - 1)) {
    // The offer's coin figure varies by up to a tenth either way and is fixed at the income of
    // this moment. GetRewardCoinAmount doesn't use it.
    const float seconds = random.FloatBetween(0.9f, 1.1f) * static_cast<float>(FestivalOrderObject.RewardCoinTime);
    RewardCoinAmount = seconds * totalIncomePerSecond;
    if (isVip) {
        VipWaitEndTimestamp = now + CommonType::FESTIVAL_ORDER_VIP_WAIT_DURATION;
        VipWaitCountDown = CommonType::FESTIVAL_ORDER_VIP_WAIT_DURATION;
    }
}

int FestivalContentOrderObject::GetPersonId() const {
    return IsVip ? kVipPersonId : personId;
}

int FestivalContentOrderObject::GetChatId() const {
    return IsVip ? kVipChatId : chatId;
}

double FestivalContentOrderObject::GetRewardBuildCard() const {
    return FestivalOrderObject.RewardBuildCard * RewardFactor(IsVip);
}

double FestivalContentOrderObject::GetRewardCoinAmount() const {
    return static_cast<double>(FestivalOrderObject.RewardCoinTime) * RewardFactor(IsVip);
}

std::int64_t FestivalContentOrderObject::GetRewardEmpirical() const {
    return std::int64_t{FestivalOrderObject.RewardEmpirical} * RewardFactor(IsVip);
}

void FestivalContentOrderObject::SetAsAccepted(std::int64_t now) {
    IsAccepted = true;
    if (!IsVip) return;
    // The time limit for building starts at acceptance, not with the first step. Orders that are
    // not a VIP's keep zeros here.
    VipBuildLimitEndTimestamp = now + FestivalOrderObject.VipLimit;
    VipBuildLimitCountDown = FestivalOrderObject.VipLimit;
}

namespace {

// Each stage is rounded by itself, so the sum can differ from the build time: 6 seconds split into
// 2, 2, 2 and 1, which makes 7.
std::int64_t StageBuildTime(float share, std::int64_t buildTime) {
    return std::llrint(share * static_cast<float>(buildTime));
}

}  // namespace

void FestivalContentOrderObject::ResetVipWaitCountDown(std::int64_t now) {
    VipWaitCountDown =
        CountDownTo(VipWaitEndTimestamp, VipWaitCountDown, now, CommonType::FESTIVAL_ORDER_VIP_WAIT_DURATION);
}

// Adds up the rounded stages just as SetAsBuilt does. Using BuildTime as the limit instead could
// cut a full step short by a second or so.
std::int64_t FestivalContentOrderObject::WholeBuildTime() const {
    std::int64_t whole = 0;
    for (const float share : ProgressByStage)
        whole += StageBuildTime(share, FestivalOrderObject.BuildTime);
    return whole;
}

void FestivalContentOrderObject::SetAsBuilt(int targetStage, std::int64_t now) {
    IsBuilt = true;
    BuildEndTimestamp = now;
    BuildDurationProgress = 0;
    // The loop starts from the old TargetStage, which is why that is overwritten only afterwards.
    // With a build time of 1000, going from stage 1 to stage 2 gives 300 + 300 = 600 seconds.
    for (int stage = TargetStage; stage <= targetStage; ++stage) {
        const float share = ProgressByStage.at(stage);
        BuildDurationProgress += share;
        BuildEndTimestamp += StageBuildTime(share, FestivalOrderObject.BuildTime);
    }
    TargetStage = targetStage;
    BuildCountDown = BuildEndTimestamp - now;
}

void FestivalContentOrderObject::SetAsBuildEnd() {
    IsBuilt = false;
    // The finished stage becomes current and the target moves one past it. After a step that ends
    // in stage 3 the target is 4, and the order is complete.
    CurrentStage = TargetStage++;
    IsCompleted = TargetStage >= kStageCount;
}

void FestivalContentOrderObject::SpeedUp(std::int64_t seconds, std::int64_t now) {
    BuildEndTimestamp -= seconds;
    ResetBuildCountDown(now);
}

FestivalContentOrderObject::Step FestivalContentOrderObject::GetRequired(FestivalMaterials stock) const {
    // An index of 4 would be past the end of the stages, so a completed order gets an empty step,
    // which any stock of zero or more covers.
    if (TargetStage >= kStageCount) return {TargetStage, {}};
    const auto& needs = FestivalOrderObject.StageRequired;
    Step step{TargetStage, needs.at(TargetStage)};
    // The step is returned even when it can't be paid for, so that the caller can show what is
    // needed. Whoever starts a build must compare it with the stock.
    if (!stock.Covers(step.materials)) return step;
    for (int stage = TargetStage + 1; stage < kStageCount; ++stage) {
        const FestivalMaterials& need = needs.at(stage);
        const FestivalMaterials sum{step.materials.WeedProduct + need.WeedProduct,
                                    step.materials.WeedCake + need.WeedCake, step.materials.WeedWine + need.WeedWine};
        // Stages are built in order, so the search ends at the first one that is too dear. If the
        // stages need 3, 3 and 4 products and the stock is 7, with enough of the rest, the step
        // ends at stage 1 and costs 6.
        if (!stock.Covers(sum)) break;
        step = {stage, sum};
    }
    return step;
}

float FestivalContentOrderObject::GetCurrentProgress() const {
    if (IsCompleted) return 1;
    float progress = 0;
    // CurrentStage is -1 before the first step is closed, so nothing is added.
    for (int stage = 0; stage <= CurrentStage; ++stage) {
        progress += ProgressByStage.at(stage);
    }
    if (IsBuilt) {
        const float left = BuildCountDown > 0
                               ? static_cast<float>(BuildCountDown) / static_cast<float>(FestivalOrderObject.BuildTime)
                               : 0;
        // With stage 0 done, stage 1 running and 150 of 1000 seconds left, this is 0.3 + 0.3 -
        // 0.15 = 0.45.
        progress += BuildDurationProgress - left;
    }
    // Time left is divided by the unrounded build time, so rounded stages can push the sum
    // slightly out of range.
    return std::clamp(progress, 0.0f, 1.0f);
}

void FestivalContentOrderObject::Serialize(Archive& archive) {
    ARCHIVE(archive, FestivalOrderObject, IsAccepted, IsBuilt, IsCompleted, CurrentStage, TargetStage,
            BuildDurationProgress);
    ARCHIVE(archive, IsVip, IsVipLimitEnd);
    ARCHIVE_WITHIN(archive, kPersonIds, personId);
    ARCHIVE_WITHIN(archive, kChatIds, chatId);
    ARCHIVE_WITHIN(archive, kSavedAmount, RewardCoinAmount);
    ARCHIVE_WITHIN(archive, kSavedSeconds, BuildEndTimestamp, VipWaitEndTimestamp, VipBuildLimitEndTimestamp);
    ARCHIVE_COUNT_DOWNS(archive, BuildCountDown, VipWaitCountDown, VipBuildLimitCountDown);
}

}  // namespace merrodale
