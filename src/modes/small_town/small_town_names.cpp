/*
 * Builds asset paths and text keys from the enum values; building names count from 1, so value 0
 * gives building_1.
 */
#include "modes/small_town/small_town_names.h"

#include "engine/core/format.h"
#include "modes/small_town/small_town_data.h"

namespace merrodale {

std::string BuildingModel(SMALL_TOWN_TYPES type) {
    return Format("town_buildings/building_{0}", ToInt(type) + 1);
}

std::string BuildingSprite(const SmallTownData& town, SMALL_TOWN_TYPES type) {
    // Asks whether the town has any open building, not whether this one is open, so a locked
    // building also gets its landmark once another has opened.
    return town.CheckOpenSmallTown() ? Format("model:town_buildings/landmark_{0}", ToInt(type) + 1) : "town";
}

std::string BuildingTitleKey(SMALL_TOWN_TYPES type) {
    return Format("festival_title_ORDER_{0}", ToInt(type) + 1);
}

std::string AdministratorModel(SMALL_TOWN_ADMINISTRATOR_TYPE type) {
    return Format("figures/{0}", type);
}

std::string AdministratorNameKey(SMALL_TOWN_ADMINISTRATOR_TYPE type) {
    return Format("administrator_name_{0}", type);
}

}  // namespace merrodale
