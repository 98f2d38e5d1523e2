#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "infrastructure/enums/town_types.h"

namespace merrodale {

class Archive;

/// The last level of a building and of an administrator.
inline constexpr int kMaxSmallTownLevel = 10;

/// A building and its administrator share a number.
constexpr SMALL_TOWN_ADMINISTRATOR_TYPE AdministratorOf(SMALL_TOWN_TYPES building) {
    return static_cast<SMALL_TOWN_ADMINISTRATOR_TYPE>(building);
}
constexpr SMALL_TOWN_TYPES BuildingOf(SMALL_TOWN_ADMINISTRATOR_TYPE administrator) {
    return static_cast<SMALL_TOWN_TYPES>(administrator);
}

/// One building.
struct SmallTownBuildStateObject {
    int Level = 0;                      // 0: not built
    std::int64_t StartCollectTime = 0;  // when its running cycle began; 0: none yet

    bool IsFullLevel() const { return Level >= kMaxSmallTownLevel; }

    void Serialize(Archive& archive);
};

/// One administrator.
struct SmallTownAdministratorStateObject {
    std::int64_t SummonCardCount = 0;
    int Level = 0;            // 0: not hired
    bool isOpenAuto = false;  // collects the building's coins without a tap

    bool IsFullLevel() const { return Level >= kMaxSmallTownLevel; }

    void Serialize(Archive& archive);
};

/// The saved small town. Its two maps always hold all ten entries, whatever a save file leaves out.
struct SmallTownData {
    SmallTownData();

    std::vector<SMALL_TOWN_TYPES> OpenSmallTownTypes;  // in the order in which they opened
    OrderedMap<SMALL_TOWN_TYPES, std::shared_ptr<SmallTownBuildStateObject>> SmallTownBuildStateObjects;
    Vec3 CameraPos{0};
    float CameraSize = 0;  // 0: the camera has not been saved yet
    bool IsCollectOnce = false;
    OrderedMap<SMALL_TOWN_ADMINISTRATOR_TYPE, std::shared_ptr<SmallTownAdministratorStateObject>> AdministratorStates;

    bool CheckOpenSmallTown() const { return !OpenSmallTownTypes.empty(); }
    bool IsOpen(SMALL_TOWN_TYPES type) const;

    /// Returns false when the building was open already.
    bool Open(SMALL_TOWN_TYPES type);

    int GetLevel(SMALL_TOWN_TYPES type) const;
    bool GetIsFullLevel(SMALL_TOWN_TYPES type) const;

    /// Returns the new level.
    int LevelUp(SMALL_TOWN_TYPES type);

    /// The seconds that a building's cycle has run. Until the player's first collect no cycle is ever started, so that
    /// the first building is ready at once; afterwards a new building's cycle starts with this call.
    float GetBuildDuration(SMALL_TOWN_TYPES type, std::int64_t now);

    bool GetAllAdministratorIsFull() const;

    void Serialize(Archive& archive);

private:
    void AddMissingEntries();
};

}  // namespace merrodale
