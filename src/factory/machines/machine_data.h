#pragma once

#include <memory>

#include "engine/core/ordered_map.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class Archive;

/// What has been bought for one machine.
struct MachineStateObject {
    bool IsBuilt = false;
    int Level = 1;
    int SpeedLevel = 1;

    void Serialize(Archive& archive);
};

/// The saved machines of one map: always all eleven, in the order in which they can be built. The first clipper is
/// free.
struct MachineData {
    using States = OrderedMap<MACHINE_TYPE, std::shared_ptr<MachineStateObject>>;

    States MachineStates = createDefaultMachineStateObjects();

    static States createDefaultMachineStateObjects();

    MachineStateObject& At(MACHINE_TYPE type) const { return *MachineStates.At(type); }
    void Reset() { MachineStates = createDefaultMachineStateObjects(); }

    void Serialize(Archive& archive);
};

}  // namespace merrodale
