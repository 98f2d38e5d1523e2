#pragma once

#include <vector>

namespace merrodale {

class Archive;
class AssetLibrary;

/// One level of one building.
struct SmallTownDataObject {
    int FestivalLevel = 0;
    int LevelUpNeedEmpirical = 0;  // the experience that the next level costs
    float RewardPreHour = 0;       // small-town coins, before the administrator's effect
    int RewardInterval = 0;        // the cycle, in minutes
    float Effect = 0;              // the bonus to the factory; neutral at level 0

    void Serialize(Archive& archive);
};

/// All the levels of one building, from 0 on.
struct SmallTownDataObjects {
    std::vector<SmallTownDataObject> Festivals;

    /// A level outside the table reads the nearest row.
    const SmallTownDataObject& GetFestival(int level) const;
};

/// The building tables, by SMALL_TOWN_TYPES.
struct SmallTownDataSo {
    explicit SmallTownDataSo(const AssetLibrary& assets);

    std::vector<merrodale::SmallTownDataObjects> SmallTownDataObjects;
};

}  // namespace merrodale
