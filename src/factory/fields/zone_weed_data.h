#pragma once

#include <memory>
#include <string>

#include "engine/core/ordered_map.h"
#include "infrastructure/enums/factory_types.h"
#include "infrastructure/save/custom_transform.h"

namespace merrodale {

class Archive;

/// A plot is bare, growing, ready for a picker, or harvested and waiting for room in its field's store.
NAMED_ENUM(ZONE_WEED_STATE, PICKED, GROWING, RIPE, WAITING_FOR_COLLECT);

struct ZoneWeedStateObject {
    ZONE_WEED_STATE ZoneWeedState = ZONE_WEED_STATE::RIPE;

    /// Growth timers are not saved, so a plot caught in between comes back ripe; a harvest in hand is its picker's job,
    /// which makes the plot wait for collection again.
    void Correct();

    void Serialize(Archive& archive);
};

/// The job that a picker or planter has in hand, so that a quit costs none of it.
struct ZoneWeedWorkerJob {
    /// The key of the plot; empty while there is no job.
    std::string Plot;
    /// What the job pays for, and how long it still takes.
    float Seconds = 0;
    float SecondsLeft = 0;
    /// A picker's harvest is done and is waiting for room in its field's store.
    bool IsHarvested = false;

    bool IsActive() const { return !Plot.empty(); }
    void Serialize(Archive& archive);
};

struct ZoneWeedAreaStateObject {
    bool IsLocked = true;

    void Serialize(Archive& archive);
};

/// The saved fields of one map. Plots and workers get their entries when they first appear.
struct ZoneWeedData {
    using AreaStates = OrderedMap<ZONE_WEED_AREA_TYPE, std::shared_ptr<ZoneWeedAreaStateObject>>;

    OrderedMap<std::string, std::shared_ptr<ZoneWeedStateObject>> ZoneWeedStates;
    /// Where each picker and planter last stood.
    OrderedMap<std::string, std::shared_ptr<CustomTransform>> ZoneWeedWorkerStates;
    /// What each of them has in hand.
    OrderedMap<std::string, std::shared_ptr<ZoneWeedWorkerJob>> ZoneWeedWorkerJobs;
    AreaStates ZoneWeedAreaStates = CreateZoneWeedAreaStates();

    static AreaStates CreateZoneWeedAreaStates();

    ZoneWeedAreaStateObject& At(ZONE_WEED_AREA_TYPE area) const { return *ZoneWeedAreaStates.At(area); }
    /// Corrects the entry as after a load, so it is only for a plot that is being created.
    std::shared_ptr<ZoneWeedStateObject> GetZoneWeedStateObject(const std::string& key);
    std::shared_ptr<CustomTransform> GetZoneWeedWorkerStateObject(const std::string& key, const CustomTransform& start);
    std::shared_ptr<ZoneWeedWorkerJob> GetZoneWeedWorkerJob(const std::string& key);
    void Reset() { *this = {}; }

    void Serialize(Archive& archive);
};

}  // namespace merrodale
