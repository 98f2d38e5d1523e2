/*
 * Drives a spawned model around a loop of waypoints, one index at a time.
 */
#include "factory/vehicles/car.h"

#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "factory/vehicles/wheels.h"

namespace merrodale {

void Car::OnCreate() {
    bus = &SpawnModel(GetNode(), model).GetNode();
    bus->Add<CarWheel>();
}

void Car::OnUpdate(float deltaTime) {
    const Node& path = GetNode().Child(0);
    // Standing on waypoint 0 counts as arrival, so DriveTowards moves the index on to 1 in the
    // same frame.
    if (busComTransIndex == 0) PlaceAt(*bus, path.Child(0));
    if (DriveTowards(*bus, path.Child(busComTransIndex), pace, deltaTime)) {
        busComTransIndex = (busComTransIndex + 1) % path.ChildCount();
    }
}

}  // namespace merrodale
