#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ordered_map.h"
#include "infrastructure/enums/manager_types.h"

namespace merrodale {

class Archive;

/// One manager's level and unspent cards. Level 0 is a manager who has not been hired.
struct ManagerStateObject {
    static constexpr int kMaxLevel = 10;
    static constexpr int kAutomateLevel = 2;

    std::int64_t SummonCardCount = 0;
    int Level = 0;

    bool IsFullLevel() const { return Level >= kMaxLevel; }
    /// Whether this manager, if a driver, keeps the vehicle awake.
    bool IsAutomateOn() const { return Level >= kAutomateLevel; }

    void Serialize(Archive& archive);
};

/// The saved managers of one map. A rebuild keeps them.
struct ManagerData {
    ManagerData() { FixData(); }

    OrderedMap<MANAGER_TYPE, std::shared_ptr<ManagerStateObject>> ManagerStates;
    MANAGER_TYPE currentBuyManagerType = MANAGER_TYPE::MANAGER_CLIP_1;  // whose card was last bought in the shop

    ManagerStateObject& At(MANAGER_TYPE type) const { return *ManagerStates.At(type); }
    /// Adds a fresh entry for every manager that a loaded record lacks.
    void FixData();

    void Serialize(Archive& archive);
};

}  // namespace merrodale
