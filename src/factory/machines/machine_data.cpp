/*
 * Builds the starting set of machine states and passes each one through the archive, holding its
 * numbers within range on the way.
 */
#include "factory/machines/machine_data.h"

#include "infrastructure/save/saved_range.h"

namespace merrodale {

void MachineStateObject::Serialize(Archive& archive) {
    ARCHIVE(archive, IsBuilt, IsPushed, IsPopped);
    ARCHIVE_WITHIN(archive, kSavedCount, Level, SpeedLevel);
    ARCHIVE_WITHIN(archive, (SavedRange{0, 1}), CycleShare);
    // MachineDataSo looks up prices and durations at level - 1, so a 0 would ask for an entry
    // before the first.
    archive.Require(Level >= 1 && SpeedLevel >= 1, "levels start at 1");
}

MachineData::States MachineData::createDefaultMachineStateObjects() {
    using enum MACHINE_TYPE;
    States states;
    // The order of this list becomes the order of the map.
    for (const MACHINE_TYPE type : {CLIP_1, BAGGING_1, BAGGING_2, BAGGING_3, CLIP_2, BOTTLING_1, BOTTLING_2, BOTTLING_3,
                                    CIGARETTE_1, CIGARETTE_2, CIGARETTE_3}) {
        states.Set(type, std::make_shared<MachineStateObject>(MachineStateObject{.IsBuilt = type == CLIP_1}));
    }
    return states;
}

void MachineData::Serialize(Archive& archive) {
    archive.FixedMap("MachineStates", MachineStates);
}

}  // namespace merrodale
