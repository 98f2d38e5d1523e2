/*
 * Creates, saves and loads the state of each vehicle type. NewVehicle supplies the starting values
 * both for a reset and for filling in after a load, so the two cannot drift apart.
 */
#include "factory/vehicles/vehicle_data.h"

#include "engine/core/archive.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {
namespace {

std::shared_ptr<VehicleStateObject> NewVehicle(VEHICLE_TYPE type) {
    using enum VEHICLE_TYPE;
    auto vehicle = std::make_shared<VehicleStateObject>();
    vehicle->NeedManager = type == VEHICLE_A || type == VEHICLE_J || type == VEHICLE_K;
    vehicle->Quantity = type == VEHICLE_A ? 0 : 1;
    return vehicle;
}

}  // namespace

void VehicleTrip::Serialize(Archive& archive) {
    ARCHIVE(archive, From, Place, IsPlaced);
    ARCHIVE_WITHIN(archive, kSavedCount, Load);
}

void VehicleStateObject::Serialize(Archive& archive) {
    ARCHIVE(archive, Level, NeedManager, Quantity, Trips);
    archive.Require(Level >= 1 && Quantity >= 0, "a level starts at 1 and a quantity at 0");
}

std::shared_ptr<VehicleTrip> VehicleStateObject::TripOf(int index) {
    // Fills the list up to the index and keeps what is there: asking for 2 with one trip saved
    // adds two more.
    while (std::ssize(Trips) <= index)
        Trips.push_back(std::make_shared<VehicleTrip>());
    return Trips.at(index);
}

VehicleData::VehicleData() {
    Reset();
}

void VehicleData::Reset() {
    VehicleStates.clear();
    for (const VEHICLE_TYPE type : EnumValues<VEHICLE_TYPE>())
        VehicleStates.Set(type, NewVehicle(type));
}

void VehicleData::FixWestWorldData() {
    VehicleStateObject& forklifts = At(VEHICLE_TYPE::VEHICLE_A);
    // Only a count of 0 is raised, so forklifts already bought are kept.
    if (forklifts.Quantity == 0) {
        forklifts.Quantity = 1;
    }
}

void VehicleData::Serialize(Archive& archive) {
    ARCHIVE(archive, VehicleStates);
    if (!archive.IsReading()) return;
    for (const VEHICLE_TYPE type : EnumValues<VEHICLE_TYPE>()) {
        // A type that the save lacks gets the fresh state, while one that it has keeps its level,
        // quantity and trips.
        const auto fresh = NewVehicle(type);
        // Which types have a driver is fixed: the tables hold a manager for those, and levels for the others.
        VehicleStates.FindOrAdd(type, fresh)->NeedManager = fresh->NeedManager;
    }
}

}  // namespace merrodale
