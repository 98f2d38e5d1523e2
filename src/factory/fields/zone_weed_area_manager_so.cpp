/*
 * Answers which fields are open by reading the saved lock states on each call. Nothing is cached
 * here, so an unlock counts from the next question on.
 */
#include "factory/fields/zone_weed_area_manager_so.h"

#include <algorithm>

#include "factory/fields/zone_weed_data.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

bool ZoneWeedAreaManagerSo::IsLocked(ZONE_WEED_AREA_TYPE area) const {
    return storage.ZoneWeedData->At(area).IsLocked;
}

int ZoneWeedAreaManagerSo::GetUnlockZoneWeedAreaCount() const {
    const auto isOpen = [this](ZONE_WEED_AREA_TYPE area) { return !IsLocked(area); };
    return static_cast<int>(std::ranges::count_if(EnumValues<ZONE_WEED_AREA_TYPE>(), isOpen));
}

}  // namespace merrodale
