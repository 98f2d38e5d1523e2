/*
 * Saves and loads managers' levels and cards, and makes sure that each enumerated manager has an
 * entry.
 */
#include "progression/managers/manager_data.h"

#include "infrastructure/save/saved_range.h"

namespace merrodale {

void ManagerStateObject::Serialize(Archive& archive) {
    ARCHIVE(archive, Level);
    ARCHIVE_WITHIN(archive, kSavedCount, SummonCardCount);
    // Level also picks the row of the level tables, so 10 passes and 11 is refused.
    archive.Require(Level >= 0 && Level <= kMaxLevel, "Level is out of range");
}

void ManagerData::FixData() {
    for (const MANAGER_TYPE type : EnumValues<MANAGER_TYPE>()) {
        if (!ManagerStates.Contains(type)) {
            ManagerStates.Set(type, std::make_shared<ManagerStateObject>());
        }
    }
}

void ManagerData::Serialize(Archive& archive) {
    ARCHIVE(archive, ManagerStates, currentBuyManagerType);
    // A loaded record may lack managers; FixData gives them level 0 and leaves the loaded ones
    // alone.
    if (archive.IsReading()) FixData();
}

}  // namespace merrodale
