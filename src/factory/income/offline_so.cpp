#include "factory/income/offline_so.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "factory/income/income_so.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/game_time.h"
#include "infrastructure/save/storage_data_so.h"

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

OfflineSo::Absence OfflineSo::AbsenceFrom(AwayFrom place) {
    GameTime& stamps = *globalData.StorageDataSo.GameTime;
    switch (place) {
        case AwayFrom::Factory:
            return {OfflineDuration,        OfflineEndTimestamp,       stamps.offeredAway, stamps.offeredPayable,
                    stamps.latestTimestamp, stamps.paidUntilTimestamp, earlierFactory};
        case AwayFrom::SmallTown:
            return {SmallTownOfflineDuration,
                    SmallTownOfflineEndTimestamp,
                    stamps.offeredSmallTownAway,
                    stamps.offeredSmallTownPayable,
                    stamps.latestSmallTownTimestamp,
                    stamps.paidUntilSmallTownTimestamp,
                    earlierSmallTown};
        case AwayFrom::WestWorld: break;
    }
    return {WestWorldOfflineDuration,
            WestWorldOfflineEndTimestamp,
            stamps.offeredWestWorldAway,
            stamps.offeredWestWorldPayable,
            stamps.latestWestWorldTimestamp,
            stamps.paidUntilWestWorldTimestamp,
            earlierWestWorld};
}

AwayFrom OfflineSo::GameMap() const {
    return globalData.IsInWestWorld() ? AwayFrom::WestWorld : AwayFrom::Factory;
}

// Measured by the clock rather than by the last tick, which is a whole jump out when the clock was moved since. A stamp
// of 0 is a place never visited, whose clock starts now. The place runs from here, as its first tick will say: a stamp
// or a mark that a clock far ahead left, since set right, gives way now, or a player who leaves before that tick would
// find the next absence hidden behind it. What changes is written before the page can be tapped, and a crash with the
// page up keeps it as it stands, whatever the clock does by the next start. The records held are whole at every
// measure, which is why it may be written during a move.
void OfflineSo::MeasureAbsence(AwayFrom place) {
    Absence absence = AbsenceFrom(place);
    const std::int64_t now = clock.Now();
    if (absence.stamp == 0) absence.stamp = now;
    const bool marksGaveWay = globalData.StorageDataSo.GameTime->LetMarksFarAheadGiveWay(now);
    const bool stampGaveWay = LetStampFarAheadGiveWay(absence.stamp, now);
    const bool offerGrew = TakeAbsence(place, UnpaidSecondsSince(absence.stamp, absence.paidUntil, now), now);
    if (marksGaveWay || stampGaveWay || offerGrew) globalData.StorageDataSo.SaveEvenDuringAMove();
}

// The time on the page is played, so an absence before it and one after are two, each within its own limit; the page
// shows them as one stretch of time away.
bool OfflineSo::TakeAbsence(AwayFrom place, std::int64_t seconds, std::int64_t end) {
    Absence absence = AbsenceFrom(place);
    absence.end = end;
    const std::int64_t maxDuration = place == AwayFrom::SmallTown ? GetSmallTownMaxDuration() : GetMaxDuration();
    const bool worthAPage = seconds >= CommonType::OFFLINE_LIMIT &&
                            (place != AwayFrom::SmallTown || SmallTownRewardFor(std::min(seconds, maxDuration)) > 1);
    if (absence.offeredAway <= 0 && !worthAPage) {
        absence.duration = seconds;
        absence.earlier = {};
        return false;
    }
    absence.earlier = {absence.offeredAway, absence.offeredPayable};
    const std::int64_t away = std::max<std::int64_t>(seconds, 0);
    absence.offeredAway = SaturatingAdd(absence.offeredAway, away);
    absence.offeredPayable = SaturatingAdd(absence.offeredPayable, std::min(away, maxDuration));
    absence.duration = absence.offeredAway;
    MarkPaidUntil(absence.paidUntil, end);
    return away > 0;
}

std::int64_t OfflineSo::PayableSeconds(std::int64_t duration, const Earlier& earlier, std::int64_t maxDuration) {
    const std::int64_t own = std::clamp<std::int64_t>(SaturatingSubtract(duration, earlier.away), 0, maxDuration);
    // A duration below what came before is one just paid, or a clock set back.
    if (duration < earlier.away) return std::min<std::int64_t>(duration, maxDuration);
    return SaturatingAdd(earlier.payable, own);
}

bool OfflineSo::CanShowOffline() const {
    return GetGameOfflineDuration() >= CommonType::OFFLINE_LIMIT;
}

std::int64_t OfflineSo::GetGameOfflineDuration() const {
    return globalData.IsInWestWorld() ? WestWorldOfflineDuration : OfflineDuration;
}

double OfflineSo::GetOfflineReward() const {
    const bool inWestWorld = GameMap() == AwayFrom::WestWorld;
    const std::int64_t payable =
        PayableSeconds(GetGameOfflineDuration(), inWestWorld ? earlierWestWorld : earlierFactory, GetMaxDuration());
    return incomeSo.GetCurrentTotalIncomePerSecond() * static_cast<double>(payable) * kPaidShare *
           globalData.GetSuperManagerOfflineIncomeIncr();
}

void OfflineSo::SendReward(int multiple) {
    globalData.StorageDataSo.CoinBalance->IncrAmount(GetOfflineReward() * multiple);
    Paid(GameMap());
    balanceUpdatedSE.Raise();
}

void OfflineSo::Paid(AwayFrom place) {
    Absence absence = AbsenceFrom(place);
    absence.duration = 0;
    absence.offeredAway = 0;
    absence.offeredPayable = 0;
    absence.earlier = {};
    MarkAbsencePaid(absence.paidUntil, absence.end, clock.Now());
}

bool OfflineSo::CanShowSmallTownOffline() {
    MeasureAbsence(AwayFrom::SmallTown);
    return SmallTownOfflineDuration >= CommonType::OFFLINE_LIMIT && GetSmallTownOfflineReward() > 1;
}

double OfflineSo::GetSmallTownOfflineReward() const {
    return SmallTownRewardFor(PayableSeconds(SmallTownOfflineDuration, earlierSmallTown, GetSmallTownMaxDuration()));
}

double OfflineSo::SmallTownRewardFor(std::int64_t seconds) const {
    return std::floor(incomeSo.GetCurrentTotalSmallTownIncomePerSecond() * static_cast<double>(seconds) *
                      static_cast<double>(kSmallTownPaidShare) * globalData.GetSmallTownOfflineRewardEffect());
}

void OfflineSo::SendSmallTownReward(int multiple) {
    globalData.IncrSmallTownBalance(GetSmallTownOfflineReward() * multiple);
    Paid(AwayFrom::SmallTown);
    balanceUpdatedSE.Raise();
}

std::int64_t OfflineSo::GetMaxDuration() const {
    return globalData.StorageDataSo.GameData->IsFactoryManagerPurchased ? kMaxDurationWithFactoryManager : kMaxDuration;
}

std::int64_t OfflineSo::GetSmallTownMaxDuration() const {
    return GetMaxDuration() + std::int64_t{60} * globalData.GetSmallTownOfflineMaxTimesEffect();
}

}  // namespace merrodale
