/*
 * Keeps the amount, limit, promises and flags of each store, and saves and restores them. The
 * limit exists twice, as MaxCapacity and inside CurrentCapacity, and the code here keeps the two
 * equal. Stores hold their records by shared pointer, so a reset replaces the records and does not
 * clear them in place.
 */
#include "factory/stores/zone_store_data.h"

#include <algorithm>

#include "factory/stores/store_tables.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {

ZoneStoreStateObject::ZoneStoreStateObject(std::int64_t capacity) {
    ResetMaxCapacity(capacity);
}

bool ZoneStoreStateObject::TryIncrAmount() {
    if (IsFull()) {
        return false;
    }
    IncrAmount();
    return true;
}

void ZoneStoreStateObject::ResetMaxCapacity(std::int64_t capacity) {
    MaxCapacity = capacity;
    CurrentCapacity.MaxAmount = static_cast<double>(capacity);
}

// Releasing more than was promised stops at 0: 3 promised less 5 gives 0, not -2, which would make
// IsOccupyFull see extra room.
void ZoneStoreStateObject::ClearOccupy(int count) {
    preOccupy = count <= 0 ? 0 : std::max(preOccupy - count, 0);
}

void ZoneStoreStateObject::Serialize(Archive& archive) {
    ARCHIVE(archive, isUsed, IsLocked, CurrentCapacity);
    ARCHIVE_WITHIN(archive, kSavedCount, MaxCapacity, preOccupy, onBelt);
    // The amount sits inside CurrentCapacity, out of reach of the range check above, so it is
    // checked once it has been read.
    RequireWithin(archive, kSavedCount, "CurrentCapacity", {CurrentCapacity.Amount});
    CurrentCapacity.MaxAmount = static_cast<double>(MaxCapacity);
}

ZoneStoreData::States ZoneStoreData::createZoneStoreStates() {
    States states;
    for (const ZONE_STORE_TYPE type : EnumValues<ZONE_STORE_TYPE>()) {
        states.Set(type, std::make_shared<ZoneStoreStateObject>(CommonType::DefaultStoreCapacity(type)));
    }
    return states;
}

void ZoneStoreData::Reset() {
    // Must be read before the next line replaces the record that holds it.
    const std::int64_t workshopSize = At(ZONE_STORE_TYPE::ZONE_STORE_WORKSHOP_WEED).MaxCapacity;
    ZoneWeedStoreStates = createZoneStoreStates();
    At(ZONE_STORE_TYPE::ZONE_STORE_WORKSHOP_WEED).ResetMaxCapacity(workshopSize);
}

void ZoneStoreData::Serialize(Archive& archive) {
    archive.FixedMap("ZoneWeedStoreStates", ZoneWeedStoreStates);
}

}  // namespace merrodale
