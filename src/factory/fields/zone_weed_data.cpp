/*
 * Holds the saved state of plots, workers and fields, and creates entries on demand. The getters
 * hand out shared pointers to the stored entries, so what a plot or worker writes there is what
 * gets saved. Plot states are corrected on the way out, because a running growth cannot be
 * continued.
 */
#include "factory/fields/zone_weed_data.h"

#include "engine/core/archive.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {

void ZoneWeedStateObject::Correct() {
    // A plot with three minutes of growth left comes back ripe, and so does one that waited for
    // collection; only a bare one stays as it was.
    if (ZoneWeedState != ZONE_WEED_STATE::PICKED) {
        ZoneWeedState = ZONE_WEED_STATE::RIPE;
    }
}

void ZoneWeedStateObject::Serialize(Archive& archive) {
    ARCHIVE(archive, ZoneWeedState);
}

void ZoneWeedWorkerJob::Serialize(Archive& archive) {
    ARCHIVE(archive, Plot, IsHarvested);
    ARCHIVE_WITHIN(archive, kSavedSeconds, Seconds, SecondsLeft);
    archive.Require(Seconds >= 0 && SecondsLeft >= 0, "a job takes no time below 0");
}

void ZoneWeedAreaStateObject::Serialize(Archive& archive) {
    ARCHIVE(archive, IsLocked);
}

ZoneWeedData::AreaStates ZoneWeedData::CreateZoneWeedAreaStates() {
    AreaStates states;
    for (const ZONE_WEED_AREA_TYPE area : EnumValues<ZONE_WEED_AREA_TYPE>()) {
        // The first field starts open, so that a new map has somewhere to work.
        const bool isLocked = area != ZONE_WEED_AREA_TYPE::ZONE_WEED_AREA_1;
        states.Set(area, std::make_shared<ZoneWeedAreaStateObject>(ZoneWeedAreaStateObject{isLocked}));
    }
    return states;
}

std::shared_ptr<ZoneWeedStateObject> ZoneWeedData::GetZoneWeedStateObject(const std::string& key) {
    if (!ZoneWeedStates.Contains(key)) {
        // A new entry is RIPE by default, so a plot that was never seen before can be harvested at
        // once.
        ZoneWeedStates.Set(key, std::make_shared<ZoneWeedStateObject>());
    }
    const auto& state = ZoneWeedStates.At(key);
    state->Correct();
    return state;
}

std::shared_ptr<CustomTransform> ZoneWeedData::GetZoneWeedWorkerStateObject(const std::string& key,
                                                                            const CustomTransform& start) {
    if (!ZoneWeedWorkerStates.Contains(key)) {
        // `start` counts only for a worker without an entry; later calls return the saved place.
        ZoneWeedWorkerStates.Set(key, std::make_shared<CustomTransform>(start));
    }
    return ZoneWeedWorkerStates.At(key);
}

std::shared_ptr<ZoneWeedWorkerJob> ZoneWeedData::GetZoneWeedWorkerJob(const std::string& key) {
    if (!ZoneWeedWorkerJobs.Contains(key)) {
        // The new job has an empty plot key, which marks it as inactive.
        ZoneWeedWorkerJobs.Set(key, std::make_shared<ZoneWeedWorkerJob>());
    }
    return ZoneWeedWorkerJobs.At(key);
}

void ZoneWeedData::Serialize(Archive& archive) {
    ARCHIVE(archive, ZoneWeedStates, ZoneWeedWorkerStates, ZoneWeedWorkerJobs);
    archive.FixedMap("ZoneWeedAreaStates", ZoneWeedAreaStates);
}

}  // namespace merrodale
