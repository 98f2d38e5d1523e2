#pragma once

#include <memory>

#include "engine/core/ordered_map.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class Archive;

/// What has been bought for one machine, and the unit that its cycle holds.
struct MachineStateObject {
    bool IsBuilt = false;
    int Level = 1;
    int SpeedLevel = 1;
    /// The cycle under way has taken its unit and not yet put it out. After a start the machine works it up without
    /// taking another.
    bool IsHoldingUnit = false;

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
