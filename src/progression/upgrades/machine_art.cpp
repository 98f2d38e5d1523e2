/*
 * Builds the text keys and sprite names for machines from their type, category and evolution.
 */
#include "progression/upgrades/machine_art.h"

#include <array>

#include "engine/core/format.h"
#include "factory/machines/machine_so.h"
#include "factory/machines/machine_tables.h"

namespace merrodale {

std::string MachineTitleKey(MACHINE_TYPE type) {
    // Keys count from 1, so the type with value 0 gets machine_title_1.
    return Format("machine_title_{0}", ToInt(type) + 1);
}

std::string MachineSprite(const MachineSo& machineSo, MACHINE_TYPE type) {
    return AtlasIcons(type, machineSo.GetMachineEvolveLevel(type).first);
}

std::string AtlasIcons(MACHINE_TYPE type, int evolution) {
    // Only the category enters the name, so machines of one category share their pictures.
    return Format("model:machines/TL_{0}_{1}", CommonType::MachineCategory(type), evolution);
}

std::string ProductSprite(MACHINE_TYPE type) {
    constexpr std::array kProducts{"product_clip", "product_bag", "product_bottle", "product_cigarette"};
    // Indexed by category; at() throws for a category beyond these four.
    return kProducts.at(ToInt(CommonType::MachineCategory(type)));
}

}  // namespace merrodale
