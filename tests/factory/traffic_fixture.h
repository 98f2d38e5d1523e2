#pragma once

#include <fmt/format.h>

#include "factory/machines/machine_data.h"
#include "factory/orders/order_data.h"
#include "factory/orders/order_state_so.h"
#include "factory/vehicles/zone_vehicle_a_manager.h"
#include "factory/vehicles/zone_vehicle_manager.h"
#include "progression/managers/manager_data.h"
#include "progression/tutorial/guide_data.h"
#include "support/game_fixture.h"

namespace merrodale {

/// A factory in which nothing moves until the test stocks a store: no workers, no walk-in guests and no tutorial.
class TrafficFixture : public GameFixture {
protected:
    static constexpr char kBagsOnly[] = R"("MACHINE_DATA": {"MachineStates": {"2": {"IsBuilt": true}}})";
    static constexpr char kAllLines[] =
        R"("MACHINE_DATA": {"MachineStates": {"2": {"IsBuilt": true}, "5": {"IsBuilt": true}, "8": {"IsBuilt": true}}})";

    /// Each of `records` is one member of the save file.
    void StartWith(std::initializer_list<std::string_view> records = {}) {
        GameFixture::StartWith(fmt::format("{}", fmt::join(records, ", ")));
    }

    OrderData& Orders() { return *Storage().OrderData; }
    OrderStateSo& OrderRules() { return Rule<OrderStateSo>(); }
    ZoneStoreStateObject& Store(ZONE_STORE_TYPE type) { return Storage().ZoneStoreData->At(type); }
    int& ManagerLevel(MANAGER_TYPE type) { return Storage().ManagerData->At(type).Level; }
    Node& Object(std::string_view path) { return GetEngine().Root().Require("SceneGame").Require(path); }

    ZoneVehicle& Vehicle(VEHICLE_TYPE type) {
        if (type == VEHICLE_TYPE::VEHICLE_A) return *InScene<ZoneVehicleAManager>().GetVehicle(type);
        return *InScene<ZoneVehicleManager>().GetVehicle(type);
    }

    /// Makes offer `index` want so many bags, and accepts it.
    OrderObject& AcceptBags(int count, int index = 0) {
        OrderRules().WatchADOrDiamondGetOrder();
        OrderObject& offer = *Orders().CurrentOrderObjects.at(index) = {.TargetWeedBagCount = count};
        OrderRules().AgreeOneOrder(index);
        return offer;
    }

    void AcceptBigOrder(int count) {
        *Orders().BigOrderObject = {.NeedWeedCount = count};
        OrderRules().AgreeBigOrder();
    }
};

}  // namespace merrodale
