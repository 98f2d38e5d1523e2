#pragma once

#include <cstdint>

#include "engine/core/channel.h"

namespace merrodale {

class Clock;
class GuideSo;
class OfflineSo;
class StorageDataSo;
struct FestivalContentOrderObject;
struct SceneState;

/// The game's heartbeat. Once a second it stamps the clock into the save, recomputes every saved countdown and raises
/// the tick channels; during a scene move it only stamps. The stamps, and the marks of the time already paid for, also
/// tell how long the player was away from each place, which it has the offline rules measure whenever a place is
/// entered.
class IntervalManager : public Owner {
public:
    struct Needs {
        StorageDataSo& storage;
        const SceneState& sceneState;
        const Clock& clock;
        OfflineSo& offlineSo;
        GuideSo& guideSo;
        Channel<>& intervalVoidSo;
        Channel<std::int64_t>& intervalSo;
        Channel<>& festivalOrderUpdatedSE;
    };

    IntervalManager(Scheduler& scheduler, const Needs& needs);

    /// Measures the time away from the main factory, and ticks from a second later on.
    void StartInterval();
    void StartSmallTown();
    void SmallTownBackToWorld() { isInSmallTown = false; }
    void StartWestWorld();
    void WestWorldBackToWorld();

private:
    void OnInterval();
    void StampClock() const;
    /// Ends the VIP orders whose wait or limit has run out.
    void SettleVipOrders() const;
    void SettleVipOrder(FestivalContentOrderObject& order) const;
    void CheckTutorialCoins() const;

    Needs needs;
    std::int64_t currentTimestamp;
    bool isInSmallTown = false;
    bool isInWestWorld = false;
};

}  // namespace merrodale
