#pragma once

#include <vector>

#include "engine/core/named_enum.h"
#include "infrastructure/enums/town_types.h"

namespace merrodale {

class Archive;
class AssetLibrary;

/// Whether an administrator makes a building's cycle pay more or come round sooner.
NAMED_ENUM(SMALL_TOWN_ADMINISTRATOR_EFFECT_TYPE, INCOME, SPEED);

/// One administrator level: the factor that it gives, and the cards that the next level costs.
struct SmallTownAdministratorDataObject {
    int LevelUpSummonCardCost = 0;
    int LevelUpHireCardCost = 0;
    float Effect = 1;

    void Serialize(Archive& archive);
};

/// The administrators' tables. Rows run from level 0.
struct SmallTownAdministratorDataSo {
    using Levels = std::vector<SmallTownAdministratorDataObject>;

    explicit SmallTownAdministratorDataSo(const AssetLibrary& assets);

    static SMALL_TOWN_ADMINISTRATOR_EFFECT_TYPE GetAdministratorEffectType(SMALL_TOWN_ADMINISTRATOR_TYPE type);
    const Levels& GetAdministratorDataObject(SMALL_TOWN_ADMINISTRATOR_TYPE type) const;

    /// Each is 1 for an administrator of the other kind.
    float GetAdministratorDataObjectIncomeEffect(SMALL_TOWN_ADMINISTRATOR_TYPE type, int level) const;
    float GetAdministratorDataObjectSpeedEffect(SMALL_TOWN_ADMINISTRATOR_TYPE type, int level) const;

    int GetAdministratorOpenAutoCollectLevel(SMALL_TOWN_ADMINISTRATOR_TYPE type) const;

    Levels SmallTownDataObjectsA;       // the speed administrators
    Levels SmallTownDataObjectsB;       // the income administrators
    std::vector<int> AutoCollectLevel;  // by type
};

}  // namespace merrodale
