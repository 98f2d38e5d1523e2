#pragma once

#include "infrastructure/channels/task_channel.h"
#include "modes/festival/festival_types.h"

namespace merrodale {

class Clock;
class EventLogManager;
class FestivalOrderSo;
class GlobalDataManager;
class GuideSo;
class OrderStateSo;
class PassSystemManager;
struct FestivalStageStateObject;
struct ZoneStoreStateObject;

/// Building the festival site, which the first rebuild makes possible. Each of its two steps takes a full workshop
/// store and half an hour, and is then confirmed by the player. The second opens the orders and starts the pass.
class FestivalStageSo {
public:
    struct Links {
        const GlobalDataManager& globalData;
        FestivalOrderSo& festivalOrderSo;
        OrderStateSo& orderStateSo;
        GuideSo& guideSo;
        PassSystemManager& pass;
        const EventLogManager& eventLog;
        const Clock& clock;
        TaskIncrSE& taskIncrSE;
        Channel<>& festivalStageUpdatedSE;
    };

    explicit FestivalStageSo(Links links) : links(links) {}

    /// The products that STAGE_1 or STAGE_2 takes.
    static int WeedProductNeed(FESTIVAL_STAGE step);

    const FestivalStageStateObject& Site() const { return Record(); }
    bool IsAvailable() const;
    bool IsWaitingForWeed() const;
    bool IsBuilding() const;
    bool CanBuild() const;
    bool CanComplete() const;

    /// Opens the first step once the site is available.
    void CheckAndSetStage();
    /// Each does nothing unless it can be done.
    void Build();
    void SpeedUpByAdvert();
    void Complete();

private:
    FestivalStageStateObject& Record() const;
    ZoneStoreStateObject& Workshop() const;

    Links links;
};

}  // namespace merrodale
