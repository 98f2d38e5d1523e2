/*
 * Chooses a plot in two steps: fields are ranked by squared distance, then the field picks its own
 * nearest plot. The result may therefore be farther away than a plot of another field.
 */
#include "factory/fields/zone_weed_handler_so.h"

#include <limits>

#include "engine/scene/node.h"
#include "factory/fields/zone_weed_area_manager.h"
#include "factory/fields/zone_weed_manager.h"
#include "factory/stores/store_tables.h"
#include "factory/stores/zone_store_data.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

ZoneWeed* ZoneWeedHandlerSo::FindNearZoneWeedAreaItem(Vec3 position, ZONE_WEED_STATE wanted) const {
    // This equals a distance of 100,000, so a full field loses to others nearer than that but can
    // still be chosen.
    constexpr float kFullStorePenalty = 1e10f;
    ZoneWeed* best = nullptr;
    float bestRank = std::numeric_limits<float>::infinity();
    for (const ZoneWeedManager* field : fields.ZoneWeedManagers) {
        if (field->IsLocked()) continue;
        const auto& store = storage.ZoneStoreData->At(CommonType::ZONE_WEED_STORE_MAP(field->ZoneWeedAreaType));
        const Vec3 apart = field->GetNode().Position() - position;
        const float rank = glm::dot(apart, apart) + (store.IsFull() ? kFullStorePenalty : 0);
        if (rank >= bestRank) continue;
        // The rank counts only if the field has a plot to offer; otherwise a near field without
        // one would hide the farther ones.
        if (ZoneWeed* plot = field->FindNearest(position, wanted)) {
            best = plot;
            bestRank = rank;
        }
    }
    return best;
}

}  // namespace merrodale
