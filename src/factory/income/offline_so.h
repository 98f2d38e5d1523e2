#pragma once

#include <cstdint>

#include "engine/core/channel.h"

namespace merrodale {

class Clock;
class GlobalDataManager;
class IncomeSo;

/// The places that the player can be away from.
enum class AwayFrom { Factory, SmallTown, WestWorld };

/// Pays for part of the time that the player was away from the main factory, Daru Direv or the small town. The game
/// clock has the absence measured whenever a place is entered, up to that moment. One that is worth a Welcome Back
/// page joins what the page already offers, which the saved `GameTime` keeps until it is paid, and the place's time
/// counts as accounted for up to its end. Paying clears the offer, and marks the place's time as paid for up to that
/// end, or to the clock if that is later.
class OfflineSo {
public:
    OfflineSo(GlobalDataManager& globalData, const Clock& clock, const IncomeSo& incomeSo, Channel<>& balanceUpdatedSE);

    /// The absence from `place` up to now, from its stamp and past its mark of paid time, as it starts to run again.
    /// A page that was left unpaid, by a quit or a crash, offers its time again with this one; each pays within the
    /// limit that holds when it is measured. What the measure changes in the stamps and the offer is written at once,
    /// before any page shows it, even during a scene move.
    void MeasureAbsence(AwayFrom place);

    /// These four are about whichever factory is loaded.
    bool CanShowOffline() const;
    std::int64_t GetGameOfflineDuration() const;
    double GetOfflineReward() const;
    void SendReward(int multiple);

    /// Measures the time away from the town anew, less what was paid for.
    bool CanShowSmallTownOffline();
    double GetSmallTownOfflineReward() const;
    void SendSmallTownReward(int multiple);

    /// The longest absence from a factory that is paid for, in seconds.
    std::int64_t GetMaxDuration() const;

    std::int64_t OfflineDuration = 0;
    std::int64_t SmallTownOfflineDuration = 0;
    std::int64_t WestWorldOfflineDuration = 0;
    // Where each absence ended: the clock when it was measured. The clock may go back while its dialog is up, and the
    // time that the dialog pays must not be paid again.
    std::int64_t OfflineEndTimestamp = 0;
    std::int64_t SmallTownOfflineEndTimestamp = 0;
    std::int64_t WestWorldOfflineEndTimestamp = 0;

private:
    /// The part of a page's offer that was measured before its duration's own: it pays what it paid then.
    struct Earlier {
        std::int64_t away = 0;
        std::int64_t payable = 0;
    };
    /// One place's absence: the duration shown, where it ended, and the saved offer, stamp and mark.
    struct Absence {
        std::int64_t& duration;
        std::int64_t& end;
        std::int64_t& offeredAway;
        std::int64_t& offeredPayable;
        std::int64_t& stamp;
        std::int64_t& paidUntil;
        Earlier& earlier;
    };
    Absence AbsenceFrom(AwayFrom place);
    /// Takes an absence of `seconds` from `place` that ends at `end`; gives whether it added to what a page offers.
    bool TakeAbsence(AwayFrom place, std::int64_t seconds, std::int64_t end);
    AwayFrom GameMap() const;
    /// The seconds of an absence that pay: what earlier measures kept, and the rest within `maxDuration`.
    static std::int64_t PayableSeconds(std::int64_t duration, const Earlier& earlier, std::int64_t maxDuration);
    std::int64_t GetSmallTownMaxDuration() const;
    double SmallTownRewardFor(std::int64_t seconds) const;
    /// Clears what the place's page offers, once paid, and marks its time paid for.
    void Paid(AwayFrom place);

    Earlier earlierFactory;
    Earlier earlierSmallTown;
    Earlier earlierWestWorld;
    GlobalDataManager& globalData;
    const Clock& clock;
    const IncomeSo& incomeSo;
    Channel<>& balanceUpdatedSE;
};

}  // namespace merrodale
