#pragma once

#include <cstdint>

namespace merrodale {

class Archive;

/// A mark further than this ahead of the clock was left by a clock that once ran far ahead and has since been set
/// right. It gives way, or such a clock would stop offline earnings until the world caught up with it. A week is far
/// longer than any absence that pays (ten hours, and the town's extra minutes) and than the day by which a traveller's
/// clock jumps, so a clock moved to and fro by less than a week never pays a stretch twice; beyond, each such cycle can
/// pay one capped absence.
inline constexpr std::int64_t kPaidMarkGivesWayAfter = std::int64_t{7} * 86400;

/// When each place was last seen running, in Unix seconds, and up to when its time has been paid for. Offline earnings
/// are measured from the later of the two.
struct GameTime {
    std::int64_t latestTimestamp = 0;           // the factory or the small town; the save hub starts it at the clock
    std::int64_t latestSmallTownTimestamp = 0;  // 0 until the first visit
    std::int64_t latestWestWorldTimestamp = 0;  // 0 until the first visit of a cycle
    // The latest moment each place has run or been paid an absence for. Unlike the stamps above they never follow the
    // clock back, short of giving way; 0 is no mark, and the stamp alone counts.
    std::int64_t paidUntilTimestamp = 0;
    std::int64_t paidUntilSmallTownTimestamp = 0;
    std::int64_t paidUntilWestWorldTimestamp = 0;
    // The clock at the last tick, in either map and also during a scene move; 0 before the first.
    std::int64_t clockAtLastTick = 0;
    // How far the clock has gone back since each map's countdowns were last looked at. Those of the map that is not
    // being played lie in the file all that while, and take the set-back when they are read in.
    std::int64_t mainMapSetBack = 0;
    std::int64_t westWorldSetBack = 0;
    // At the last save: the time played since `clockAtLastTick` that the countdowns have not lost yet, with the rest
    // below a second of set-backs that they have yet to take, in milliseconds. A launch after a set-back takes it off
    // them, so that a quit keeps no time that was played; 0 in an older file, which loads as before.
    std::int64_t countDownsBehindMilliseconds = 0;
    // Of those, at the last save, the set-backs below a second that the countdowns have yet to take, in milliseconds.
    // A clock gone forward since the save runs the countdowns out as it says, but leaves these waiting, as it does
    // during play; 0 in an older file.
    std::int64_t setBackWaitingMilliseconds = 0;
    // What each place's Welcome Back page offers and has not paid: the seconds away, all told, and the part of them
    // that pays, each absence within the limit that held when it was measured. The marks above have passed that time,
    // so it is kept here until paid, through a quit or a crash with the page up. 0 is nothing offered.
    std::int64_t offeredAway = 0;
    std::int64_t offeredPayable = 0;
    std::int64_t offeredSmallTownAway = 0;
    std::int64_t offeredSmallTownPayable = 0;
    std::int64_t offeredWestWorldAway = 0;
    std::int64_t offeredWestWorldPayable = 0;

    /// The set-back that the file's records of a map have not seen.
    std::int64_t& SetBackUnseenBy(bool isWestWorld) { return isWestWorld ? westWorldSetBack : mainMapSetBack; }
    /// Counts how far the clock has gone back since the last tick against both maps, and gives it.
    std::int64_t CountSetBack(std::int64_t now);
    /// Counts a set-back that the countdowns of one map have not seen.
    void CountSetBackAgainst(bool isWestWorld, std::int64_t back);
    /// Lets every mark that stands too far ahead of `now` give way, whether or not its place is running: what a mark
    /// holds must not hang on where the player was while the clock stood far behind it. Gives whether one did.
    bool LetMarksFarAheadGiveWay(std::int64_t now);

    void Serialize(Archive& archive);
};

/// The seconds from a place's stamp to `now` that lie after its mark: none of the time before the mark is paid again,
/// unless the mark gives way.
std::int64_t UnpaidSecondsSince(std::int64_t stamp, std::int64_t paidUntil, std::int64_t now);

/// Counts a place's time up to `now` as paid for. The mark only moves forward, unless it gives way.
void MarkPaidUntil(std::int64_t& paidUntil, std::int64_t now);

/// Brings a place's stamp that stands further ahead of `now` than a mark may back to `now`, as the place's next tick
/// would; gives whether it did.
bool LetStampFarAheadGiveWay(std::int64_t& stamp, std::int64_t now);

}  // namespace merrodale
