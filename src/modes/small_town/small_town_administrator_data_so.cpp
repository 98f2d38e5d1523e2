/*
 * Loads the administrators' tables and answers which factor a type gives at a level. The type
 * alone decides the kind of effect, and the kind decides the table, so the two cannot disagree.
 * Rows are read with at, which throws on a level or type outside the table.
 */
#include "modes/small_town/small_town_administrator_data_so.h"

#include "infrastructure/config/load_table.h"

namespace merrodale {

using enum SMALL_TOWN_ADMINISTRATOR_EFFECT_TYPE;

void SmallTownAdministratorDataObject::Serialize(Archive& archive) {
    ARCHIVE(archive, LevelUpSummonCardCost, LevelUpHireCardCost, Effect);
}

SmallTownAdministratorDataSo::SmallTownAdministratorDataSo(const AssetLibrary& assets)
    : SmallTownDataObjectsA(LoadTable<Levels>(assets, "SmallTownAdministratorAConfig")),
      SmallTownDataObjectsB(LoadTable<Levels>(assets, "SmallTownAdministratorBConfig")),
      AutoCollectLevel(LoadTable<std::vector<int>>(assets, "SmallTownAutoCollectLevelConfig")) {}

SMALL_TOWN_ADMINISTRATOR_EFFECT_TYPE SmallTownAdministratorDataSo::GetAdministratorEffectType(
    SMALL_TOWN_ADMINISTRATOR_TYPE type) {
    using enum SMALL_TOWN_ADMINISTRATOR_TYPE;
    // The comparison depends on the order of the enumerators. ADMINISTRATOR_5 gives INCOME, while
    // ADMINISTRATOR_3 and those after ADMINISTRATOR_5 give SPEED.
    return type <= ADMINISTRATOR_5 && type != ADMINISTRATOR_3 ? INCOME : SPEED;
}

const SmallTownAdministratorDataSo::Levels& SmallTownAdministratorDataSo::GetAdministratorDataObject(
    SMALL_TOWN_ADMINISTRATOR_TYPE type) const {
    return GetAdministratorEffectType(type) == SPEED ? SmallTownDataObjectsA : SmallTownDataObjectsB;
}

float SmallTownAdministratorDataSo::GetAdministratorDataObjectIncomeEffect(SMALL_TOWN_ADMINISTRATOR_TYPE type,
                                                                           int level) const {
    // A factor of 1 changes nothing, so a caller can multiply by both effects without asking for
    // the kind. For the other kind the level is not looked up at all.
    return GetAdministratorEffectType(type) == INCOME ? GetAdministratorDataObject(type).at(level).Effect : 1;
}

float SmallTownAdministratorDataSo::GetAdministratorDataObjectSpeedEffect(SMALL_TOWN_ADMINISTRATOR_TYPE type,
                                                                          int level) const {
    return GetAdministratorEffectType(type) == SPEED ? GetAdministratorDataObject(type).at(level).Effect : 1;
}

int SmallTownAdministratorDataSo::GetAdministratorOpenAutoCollectLevel(SMALL_TOWN_ADMINISTRATOR_TYPE type) const {
    // The enumerator's value is the index, so the rows of the config have to follow the order of
    // the enum.
    return AutoCollectLevel.at(static_cast<std::size_t>(type));
}

}  // namespace merrodale
