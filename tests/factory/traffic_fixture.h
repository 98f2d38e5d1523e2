#pragma once

#include "engine/content/asset_library.h"
#include "engine/core/build_info.h"
#include "factory/factory_fixture.h"
#include "factory/machines/machine_data.h"
#include "factory/orders/order_data.h"
#include "factory/orders/order_state_so.h"
#include "factory/vehicles/zone_vehicle_a_manager.h"
#include "factory/vehicles/zone_vehicle_manager.h"
#include "progression/managers/manager_data.h"
#include "progression/tutorial/guide_data.h"

namespace merrodale {

/// A factory in which nothing moves until the test stocks a store: no workers, no walk-in guests and no tutorial.
class TrafficFixture : public FactoryFixture {
protected:
    static constexpr char kBagsOnly[] = R"("MACHINE_DATA": {"MachineStates": {"2": {"IsBuilt": true}}})";
    static constexpr char kAllLines[] =
        R"("MACHINE_DATA": {"MachineStates": {"2": {"IsBuilt": true}, "5": {"IsBuilt": true}, "8": {"IsBuilt": true}}})";

    /// Each of `records` is one member of the save file.
    void StartWith(std::initializer_list<std::string_view> records = {}) {
        const Json played = AssetLibrary(build_info::ProjectRoot()).ReadJson("tests/saves/full-factory.json");
        std::string save = R"({"GUIDE_DATA": )" + played.Find("GUIDE_DATA")->Dump();
        for (const std::string_view record : records)
            save += ", " + std::string(record);
        Start(save + "}");
        Storage().GuideData->CanGuideOrder0 = false;
    }

    /// Steps until `holds`, and gives the seconds that it took.
    double WaitUntil(const std::function<bool()>& holds, double limit = 120) {
        const double start = GetEngine().Time();
        while (!holds()) {
            if (GetEngine().Time() - start > limit) throw std::runtime_error("waited in vain");
            driver->session.Step();
        }
        return GetEngine().Time() - start;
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
