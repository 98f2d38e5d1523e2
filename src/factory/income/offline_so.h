#pragma once

#include <cstdint>

#include "engine/core/channel.h"

namespace merrodale {

class Clock;
class GlobalDataManager;
class IncomeSo;

/// Pays for part of the time that the player was away from the main factory, Daru Direv or the small town. The game
/// clock sets a duration when its map starts, with the moment that it ends; paying clears it, and marks the place's
/// time as paid for in the saved `GameTime` up to that end, or to the clock if that is later; the durations are not
/// saved.
class OfflineSo {
public:
    OfflineSo(GlobalDataManager& globalData, const Clock& clock, const IncomeSo& incomeSo, Channel<>& balanceUpdatedSE);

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
    GlobalDataManager& globalData;
    const Clock& clock;
    const IncomeSo& incomeSo;
    Channel<>& balanceUpdatedSE;
};

}  // namespace merrodale
