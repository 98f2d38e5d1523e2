#pragma once

#include <array>

#include "infrastructure/enums/factory_types.h"

namespace merrodale {

struct MachineData;

/// One of the three products that the factory sells, and the stores that it passes through on its way out.
struct ProductLine {
    /// The line is open once this machine is built.
    MACHINE_TYPE firstMachine;
    ZONE_STORE_TYPE stock;
    ZONE_STORE_TYPE shelf;
    ZONE_STORE_TYPE truck;
};

/// Bags, bottles, cigarettes: indexed by an order's product and by a guest's area alike.
inline constexpr std::array<ProductLine, 3> kProductLines{{
    {MACHINE_TYPE::BAGGING_1, ZONE_STORE_TYPE::ZONE_STORE_ORDER_A_1, ZONE_STORE_TYPE::ZONE_STORE_ORDER_A_2,
     ZONE_STORE_TYPE::ZONE_STORE_NORMAL_ORDER_BOGGING},
    {MACHINE_TYPE::BOTTLING_1, ZONE_STORE_TYPE::ZONE_STORE_ORDER_B_1, ZONE_STORE_TYPE::ZONE_STORE_ORDER_B_2,
     ZONE_STORE_TYPE::ZONE_STORE_NORMAL_ORDER_BOTTLING},
    {MACHINE_TYPE::CIGARETTE_1, ZONE_STORE_TYPE::ZONE_STORE_ORDER_C_1, ZONE_STORE_TYPE::ZONE_STORE_ORDER_C_2,
     ZONE_STORE_TYPE::ZONE_STORE_NORMAL_ORDER_CIGARETTE},
}};

/// The finest product that the factory makes; bags while it makes none.
int NewestProduct(const MachineData& machines);

}  // namespace merrodale
