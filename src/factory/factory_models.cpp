/*
 * Composes model names as a path with optional parameters after a question mark. Names other than
 * the plants' pass through a Dressed function, which adds the theme in the west world; Plant picks
 * its strain by map instead. The class holds nothing but the map flag, so the same arguments give
 * the same name.
 */
#include "factory/factory_models.h"

#include "engine/core/format.h"
#include "factory/figures/dressed.h"

namespace merrodale {

std::string FactoryModels::Machine(MACHINE_CATEGORY category, int appearance) const {
    return Dressed(Format("machines/TL_{0}_{1}", category, appearance));
}

std::string FactoryModels::Pad(MACHINE_CATEGORY line) const {
    return Dressed(Format("machines/pad?line={0}", line));
}

std::string FactoryModels::Cover(MACHINE_CATEGORY line) const {
    return Dressed(Format("machines/cover?line={0}", line));
}

std::string FactoryModels::Belt(MACHINE_CATEGORY line, float length) const {
    return Dressed(Format("machines/belt?line={0}&length={1}", line, length));
}

std::string FactoryModels::Counter(MACHINE_CATEGORY line) const {
    return Dressed(Format("shop/counter?line={0}", line));
}

std::string FactoryModels::Stand(plan::Stand stand, ZONE_WEED_TYPE goods) const {
    if (stand == plan::Stand::NONE || stand == plan::Stand::OUTLET) return {};
    if (stand != plan::Stand::SHELF) return Dressed(Format("stores/{0}", stand));
    // A shelf is named for the line that packs its goods: goods one past WEED_BAG give the line
    // one past BAGGING. The two enums must therefore keep their products in the same order.
    return Dressed(Format("stores/SHELF?line={0}", PackingLine(ToInt(goods) - ToInt(ZONE_WEED_TYPE::WEED_BAG))));
}

std::string FactoryModels::Goods(ZONE_WEED_TYPE goods) const {
    return Dressed(Format("goods/{0}", goods));
}

std::string FactoryModels::Plant(int modelIndex, int researchLevel) const {
    // Until then, every strain looks the same.
    constexpr int kFirstOwnModel = 3;
    constexpr int kWestWorldStrain = 100;
    const int strain = isWestWorld ? kWestWorldStrain : researchLevel + 1;
    // Models 0 to 2 use strain 1 on both maps. From model 3 on, research level 4 gives strain 5,
    // so model 3 becomes plants/DM_5_03, or plants/DM_100_03 in the west world.
    return Format("plants/DM_{0}_{1:00}", modelIndex < kFirstOwnModel ? 1 : strain, modelIndex);
}

std::string FactoryModels::Figure(const std::string& name) const {
    // Qualified because the member of the same name hides the free function, which takes the map
    // flag as well.
    return merrodale::Dressed("figures/" + name, isWestWorld);
}

std::string FactoryModels::Dressed(std::string name) const {
    if (!isWestWorld) return name;
    // The theme joins existing parameters with an ampersand and otherwise opens the list, so a
    // pad's name, which already has its line, gets the ampersand.
    return name + (name.find('?') == std::string::npos ? '?' : '&') + "theme=worlds/world_west";
}

}  // namespace merrodale
