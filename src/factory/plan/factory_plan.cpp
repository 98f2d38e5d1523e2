/*
 * Reads the floor plan from one JSON file and refuses a plan that is incomplete or contradicts
 * itself. The FactoryPlan constructor starts the read, which goes through FactoryPlan::Serialize
 * and from there into the Serialize of each nested part. A part checks what it can judge alone,
 * such as the direction of a wall, and FactoryPlan checks the lists against the enumerations and
 * against each other. The remaining functions derive positions and sizes from the plan that was
 * read.
 */
#include "factory/plan/factory_plan.h"

#include "engine/content/asset_library.h"
#include "engine/core/archive.h"
#include "engine/scene/node.h"
#include "infrastructure/enums/view_types.h"

namespace merrodale {
namespace plan {

void Point::Serialize(Archive& archive) {
    ARCHIVE(archive, x, z);
}

Node& Spot::AddTo(Node& parent, std::string name) const {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(Position());
    node.SetLocalEuler({0, yaw, 0});
    return node;
}

void Spot::Serialize(Archive& archive) {
    ARCHIVE(archive, x, z, yaw);
}

void Area::Serialize(Archive& archive) {
    ARCHIVE(archive, west, north, east, south);
    // Both comparisons are strict, so an area with no width or no depth is refused too.
    archive.Require(west < east && north < south, "an area is inside out");
}

void Floor::Serialize(Archive& archive) {
    ARCHIVE(archive, kind, area);
}

void Wall::Serialize(Archive& archive) {
    ARCHIVE(archive, kind, start, end);
    // Exactly one coordinate may differ, and it must grow: (2, 3) to (2, 7) passes, while a
    // diagonal, a reversed wall or one of no length fails. The obstacle boxes and the wall models
    // rely on this and handle no other direction.
    archive.Require((start.x == end.x && start.z < end.z) || (start.z == end.z && start.x < end.x),
                    "a wall runs east or south");
}

std::vector<glm::vec3> PlotGrid::Positions() const {
    // Measured in steps of the grid, not in world units. With 4 columns the middle is 1.5, so at a
    // spacing of 2 the plots stand at x = -3, -1, 1 and 3.
    const glm::vec3 middle{static_cast<float>(columns - 1) / 2, 0, static_cast<float>(rows - 1) / 2};
    std::vector<glm::vec3> positions;
    // The order is row by row, with the column running fastest, and a grid with no rows or columns
    // gives an empty list.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            positions.push_back((glm::vec3(column, 0, row) - middle) * spacing);
        }
    }
    return positions;
}

glm::vec2 PlotGrid::BedSize() const {
    constexpr float kMargin = 0.4f;
    // Each plot counts for a whole spacing, so the bed reaches half a spacing past the outer
    // plots, plus the margin on both sides: 4 columns at a spacing of 2 make 8 + 0.8 = 8.8.
    return glm::vec2(columns, rows) * spacing + 2 * kMargin;
}

void PlotGrid::Serialize(Archive& archive) {
    ARCHIVE(archive, columns, rows, spacing);
}

void Store::Serialize(Archive& archive) {
    ARCHIVE(archive, stack, origin, stand);
}

void Belt::Serialize(Archive& archive) {
    ARCHIVE(archive, start, length, spawnDistances);
    archive.Require(spawnDistances.size() == 3, "a belt serves three machines");
}

void SalesPoint::Serialize(Archive& archive) {
    ARCHIVE(archive, counter, clerk, queue);
}

void Shop::Serialize(Archive& archive) {
    ARCHIVE(archive, born, door, exit, busGuestCorner, busGetDown, counters, dropPoints);
    archive.Require(counters.size() == 3 && dropPoints.size() == 3, "there are three counters and three drop points");
}

void Route::Serialize(Archive& archive) {
    ARCHIVE(archive, arrival, reverseFrom, leaving);
    // DressWorld marks a truck's bay at the last arrival point, which an empty list would not
    // have.
    archive.Require(!arrival.empty() && !leaving.empty(), "a route needs a way in and a way out");
}

void Post::Serialize(Archive& archive) {
    ARCHIVE(archive, name, spot);
}

void Doors::Serialize(Archive& archive) {
    ARCHIVE(archive, shop, docks, barrier);
}

void Prop::Serialize(Archive& archive) {
    ARCHIVE(archive, model, spot, width, depth);
}

void View::Serialize(Archive& archive) {
    ARCHIVE(archive, x, z, lift);
}

void CameraPlan::Serialize(Archive& archive) {
    ARCHIVE(archive, yaw, pitch, panLeft, panRight, panUp, panDown, start, views);
}

}  // namespace plan

FactoryPlan::FactoryPlan(const AssetLibrary& assets) {
    constexpr char kFile[] = "worlds/plan.json";
    const Json json = assets.ReadJson(kFile);
    // A member that the plan does not know is refused, so a misspelt name cannot pass unnoticed
    // and leave a default value behind.
    Within(kFile, [&] { ReadJson(json, *this, UnknownMembers::Refuse); });
}

const std::vector<plan::Prop>& FactoryPlan::Layout(ZONE_LAYER_TYPE type) const {
    // Any type but PRIMARY gets the high layout.
    return type == ZONE_LAYER_TYPE::PRIMARY ? primaryLayout : highLayout;
}

void FactoryPlan::Serialize(Archive& archive) {
    ARCHIVE(archive, bounds, floors, walls, fields, plots, pickerStart, planterStart);
    ARCHIVE(archive, stores, machines, machineManagerOffset, belts, forkliftBays, vehicleBays);
    ARCHIVE(archive, shop, trucks, bus, carRoutes, trainRoute, investorPath, managerPosts, festivalSite);
    ARCHIVE(archive, doors, props, primaryLayout, highLayout, camera);

    // These checks come after all the reading because some of them compare lists that are read by
    // different calls above.
    archive.Require(fields.size() == EnumValues<ZONE_WEED_AREA_TYPE>().size(), "every field needs a place");
    archive.Require(stores.size() == EnumValues<ZONE_STORE_TYPE>().size(), "every store needs a place");
    archive.Require(machines.size() == EnumValues<MACHINE_TYPE>().size(), "every machine needs a place");
    archive.Require(belts.size() == EnumValues<ZONE_TRANSPORT_TYPE>().size(), "every line needs a belt");
    // One vehicle type has no entry here, so the list is one shorter than the enumeration.
    archive.Require(vehicleBays.size() + 1 == EnumValues<VEHICLE_TYPE>().size(), "every vehicle needs a bay");
    archive.Require(trucks.size() == shop.dropPoints.size(), "every drop point needs a truck");
    // The count is BUS's own number, not one more as it would be if the entries began at value 0.
    // ssize keeps both sides of the comparison signed.
    archive.Require(std::ssize(camera.views) == ToInt(CAMERA_VIEW_TYPE::BUS), "every view up to BUS needs an entry");
    archive.Require(trainRoute.size() == 2, "the train has a start and an end");
}

}  // namespace merrodale
