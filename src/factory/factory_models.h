#pragma once

#include <string>
#include <string_view>

#include "factory/machines/machine_tables.h"
#include "factory/plan/factory_plan.h"

namespace merrodale {

/// The names of the models that the factory's fields, stores and machines show, on the main map or in Daru Direv,
/// which has plants of its own and repaints the rest.
class FactoryModels {
public:
    /// Bare, four stages of growth, and ripe.
    static constexpr int kPlantModelCount = 6;

    explicit FactoryModels(bool isWestWorld) : isWestWorld(isWestWorld) {}

    std::string Machine(MACHINE_CATEGORY category, int appearance) const;
    std::string Pad(MACHINE_CATEGORY line) const;
    std::string Cover(MACHINE_CATEGORY line) const;
    std::string Belt(MACHINE_CATEGORY line, float length) const;
    std::string Counter(MACHINE_CATEGORY line) const;
    /// Empty for a store that stands on nothing of its own.
    std::string Stand(plan::Stand stand, ZONE_WEED_TYPE goods) const;
    std::string Goods(ZONE_WEED_TYPE goods) const;
    std::string Plant(int modelIndex, int researchLevel) const;
    std::string Figure(const std::string& name) const;
    /// Any other model, in this map's paint.
    std::string Dressed(std::string name) const;

private:
    bool isWestWorld;
};

/// The packing line with this index: 0 bags, 1 bottles, 2 cigarettes.
constexpr MACHINE_CATEGORY PackingLine(int productIndex) {
    return static_cast<MACHINE_CATEGORY>(ToInt(MACHINE_CATEGORY::BAGGING) + productIndex);
}

}  // namespace merrodale
