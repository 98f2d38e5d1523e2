#pragma once

#include <memory>

#include "engine/core/ordered_map.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class Archive;

/// What has been bought for one machine, and how far its cycle has gone, so that a quit costs none of it.
struct MachineStateObject {
    bool IsBuilt = false;
    int Level = 1;
    int SpeedLevel = 1;
    /// The share of the cycle under way that is done, from 0 to 1, and whether it has taken its unit and put its unit.
    /// A machine that is idle has 0 and neither.
    float CycleShare = 0;
    bool IsPushed = false;
    bool IsPopped = false;

    bool IsCycleUnderWay() const { return CycleShare > 0 || IsPushed; }
    void EndCycle() { *this = {.IsBuilt = IsBuilt, .Level = Level, .SpeedLevel = SpeedLevel}; }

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
