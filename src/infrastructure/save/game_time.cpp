#include "infrastructure/save/game_time.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {
namespace {

bool GivesWay(std::int64_t paidUntil, std::int64_t now) {
    return SaturatingSubtract(paidUntil, now) > kPaidMarkGivesWayAfter;
}

}  // namespace

void GameTime::Serialize(Archive& archive) {
    ARCHIVE_WITHIN(archive, kSavedSeconds, latestTimestamp, latestSmallTownTimestamp, latestWestWorldTimestamp,
                   paidUntilTimestamp, paidUntilSmallTownTimestamp, paidUntilWestWorldTimestamp, clockAtLastTick,
                   mainMapSetBack, westWorldSetBack);
}

void GameTime::CountSetBack(std::int64_t now) {
    const std::int64_t back = ClockSetBack(clockAtLastTick, now);
    mainMapSetBack = SaturatingAdd(mainMapSetBack, back);
    westWorldSetBack = SaturatingAdd(westWorldSetBack, back);
}

std::int64_t UnpaidSecondsSince(std::int64_t stamp, std::int64_t paidUntil, std::int64_t now) {
    const std::int64_t from = GivesWay(paidUntil, now) ? stamp : std::max(stamp, paidUntil);
    return SaturatingSubtract(now, from);
}

void MarkPaidUntil(std::int64_t& paidUntil, std::int64_t now) {
    paidUntil = GivesWay(paidUntil, now) ? now : std::max(paidUntil, now);
}

}  // namespace merrodale
