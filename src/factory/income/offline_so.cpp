#include "factory/income/offline_so.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "factory/income/income_so.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/game_time.h"

namespace merrodale {
namespace {

constexpr std::int64_t kMaxDuration = 7200;
constexpr std::int64_t kMaxDurationWithFactoryManager = 36000;
constexpr double kPaidShare = 0.3;
constexpr float kSmallTownPaidShare = 0.3f;

/// Counts a place's time as paid for up to the end of the absence just paid, and up to the clock.
void MarkAbsencePaid(std::int64_t& paidUntil, std::int64_t end, std::int64_t now) {
    MarkPaidUntil(paidUntil, end);
    MarkPaidUntil(paidUntil, now);
}

}  // namespace

OfflineSo::OfflineSo(GlobalDataManager& globalData, const Clock& clock, const IncomeSo& incomeSo,
                     Channel<>& balanceUpdatedSE)
    : globalData(globalData), clock(clock), incomeSo(incomeSo), balanceUpdatedSE(balanceUpdatedSE) {}

bool OfflineSo::CanShowOffline() const {
    return GetGameOfflineDuration() >= CommonType::OFFLINE_LIMIT;
}

std::int64_t OfflineSo::GetGameOfflineDuration() const {
    return globalData.IsInWestWorld() ? WestWorldOfflineDuration : OfflineDuration;
}

double OfflineSo::GetOfflineReward() const {
    const auto seconds = static_cast<double>(std::min(GetGameOfflineDuration(), GetMaxDuration()));
    return incomeSo.GetCurrentTotalIncomePerSecond() * seconds * kPaidShare *
           globalData.GetSuperManagerOfflineIncomeIncr();
}

void OfflineSo::SendReward(int multiple) {
    globalData.StorageDataSo.CoinBalance->IncrAmount(GetOfflineReward() * multiple);
    GameTime& stamps = *globalData.StorageDataSo.GameTime;
    if (globalData.IsInWestWorld()) {
        WestWorldOfflineDuration = 0;
        MarkAbsencePaid(stamps.paidUntilWestWorldTimestamp, WestWorldOfflineEndTimestamp, clock.Now());
    } else {
        OfflineDuration = 0;
        MarkAbsencePaid(stamps.paidUntilTimestamp, OfflineEndTimestamp, clock.Now());
    }
    balanceUpdatedSE.Raise();
}

bool OfflineSo::CanShowSmallTownOffline() {
    const GameTime& stamps = *globalData.StorageDataSo.GameTime;
    if (stamps.latestSmallTownTimestamp > 0) {
        SmallTownOfflineEndTimestamp = clock.Now();
        SmallTownOfflineDuration = UnpaidSecondsSince(stamps.latestSmallTownTimestamp,
                                                      stamps.paidUntilSmallTownTimestamp, SmallTownOfflineEndTimestamp);
    }
    return SmallTownOfflineDuration >= CommonType::OFFLINE_LIMIT && GetSmallTownOfflineReward() > 1;
}

double OfflineSo::GetSmallTownOfflineReward() const {
    const std::int64_t maxDuration =
        GetMaxDuration() + std::int64_t{60} * globalData.GetSmallTownOfflineMaxTimesEffect();
    const auto seconds = static_cast<double>(std::min(SmallTownOfflineDuration, maxDuration));
    return std::floor(incomeSo.GetCurrentTotalSmallTownIncomePerSecond() * seconds *
                      static_cast<double>(kSmallTownPaidShare) * globalData.GetSmallTownOfflineRewardEffect());
}

void OfflineSo::SendSmallTownReward(int multiple) {
    globalData.IncrSmallTownBalance(GetSmallTownOfflineReward() * multiple);
    SmallTownOfflineDuration = 0;
    MarkAbsencePaid(globalData.StorageDataSo.GameTime->paidUntilSmallTownTimestamp, SmallTownOfflineEndTimestamp,
                    clock.Now());
    balanceUpdatedSE.Raise();
}

std::int64_t OfflineSo::GetMaxDuration() const {
    return globalData.StorageDataSo.GameData->IsFactoryManagerPurchased ? kMaxDurationWithFactoryManager : kMaxDuration;
}

}  // namespace merrodale
