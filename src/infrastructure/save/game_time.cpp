/*
 * Keeps the time marks by which offline earnings are paid once, and the clock set-backs that
 * countdowns have yet to take. A place's absence is measured with UnpaidSecondsSince and then
 * closed with MarkPaidUntil, so measuring has to come first. Both ask GivesWay whether a mark
 * still counts.
 */
#include "infrastructure/save/game_time.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {
namespace {

/// Time away, which adds up over many quits, but never below 0.
constexpr SavedRange kSavedTimeAway{0, 1e12};

// Strictly more than a week: a mark 604800 seconds ahead still holds, one 604801 ahead gives way.
bool GivesWay(std::int64_t paidUntil, std::int64_t now) {
    return SaturatingSubtract(paidUntil, now) > kPaidMarkGivesWayAfter;
}

}  // namespace

void GameTime::Serialize(Archive& archive) {
    ARCHIVE_WITHIN(archive, kSavedSeconds, latestTimestamp, latestSmallTownTimestamp, latestWestWorldTimestamp,
                   paidUntilTimestamp, paidUntilSmallTownTimestamp, paidUntilWestWorldTimestamp, clockAtLastTick,
                   mainMapSetBack, westWorldSetBack, countDownsBehindMilliseconds, setBackWaitingMilliseconds);
    ARCHIVE_WITHIN(archive, kSavedTimeAway, offeredAway, offeredPayable, offeredSmallTownAway, offeredSmallTownPayable,
                   offeredWestWorldAway, offeredWestWorldPayable);
}

std::int64_t GameTime::CountSetBack(std::int64_t now) {
    const std::int64_t back = ClockSetBack(clockAtLastTick, now);
    // Both maps take the same amount, since their countdowns are looked at separately.
    CountSetBackAgainst(false, back);
    CountSetBackAgainst(true, back);
    return back;
}

// A set-back longer than a century outlasts every countdown as well, and stays well within what a file may hold.
void GameTime::CountSetBackAgainst(bool isWestWorld, std::int64_t back) {
    constexpr std::int64_t kLongestSetBackKept = std::int64_t{100} * 366 * 86400;
    std::int64_t& unseen = SetBackUnseenBy(isWestWorld);
    // Set-backs add up until the map's countdowns are looked at: 30 unseen and 50 more make 80.
    unseen = std::min(SaturatingAdd(unseen, back), kLongestSetBackKept);
}

bool GameTime::LetMarksFarAheadGiveWay(std::int64_t now) {
    bool gaveWay = false;
    for (std::int64_t* paidUntil : {&paidUntilTimestamp, &paidUntilSmallTownTimestamp, &paidUntilWestWorldTimestamp}) {
        if (!GivesWay(*paidUntil, now)) continue;
        *paidUntil = 0;
        // With the mark at 0, UnpaidSecondsSince falls back to the stamp alone.
        gaveWay = true;
    }
    return gaveWay;
}

std::int64_t UnpaidSecondsSince(std::int64_t stamp, std::int64_t paidUntil, std::int64_t now) {
    // With stamp 1000, mark 1600 and now 2000, 400 seconds are unpaid. At now 1500 the result is
    // -100, so a caller must expect negative values.
    const std::int64_t from = GivesWay(paidUntil, now) ? stamp : std::max(stamp, paidUntil);
    return SaturatingSubtract(now, from);
}

void MarkPaidUntil(std::int64_t& paidUntil, std::int64_t now) {
    // A mark that gives way becomes `now`, not 0, because the time up to `now` is being paid.
    paidUntil = GivesWay(paidUntil, now) ? now : std::max(paidUntil, now);
}

bool LetStampFarAheadGiveWay(std::int64_t& stamp, std::int64_t now) {
    if (!GivesWay(stamp, now)) return false;
    stamp = now;
    return true;
}

}  // namespace merrodale
