#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class Archive;
class AssetLibrary;
class Node;

/// Everything here is on the ground, in world units: x runs east, z runs south, and a yaw of 0 faces south, 90 east.
namespace plan {

struct Point {
    float x = 0;
    float z = 0;

    glm::vec3 Position(float height = 0) const { return {x, height, z}; }
    void Serialize(Archive& archive);
};

/// A place and the way to face there.
struct Spot {
    float x = 0;
    float z = 0;
    float yaw = 0;

    glm::vec3 Position(float height = 0) const { return {x, height, z}; }
    /// A new child of `parent` that stands here, if the parent is at the origin and unrotated.
    Node& AddTo(Node& parent, std::string name) const;
    void Serialize(Archive& archive);
};

struct Area {
    float west = 0;
    float north = 0;
    float east = 0;
    float south = 0;

    glm::vec2 Centre() const { return {(west + east) / 2, (north + south) / 2}; }
    glm::vec2 Size() const { return {east - west, south - north}; }
    void Serialize(Archive& archive);
};

NAMED_ENUM(FloorKind, PATH, HALL, OFFICE, SHOP, ASPHALT, PAVEMENT, ROAD, RAILWAY);

/// Ground that is not grass. Floors never overlap.
struct Floor {
    FloorKind kind = FloorKind::PATH;
    Area area;

    void Serialize(Archive& archive);
};

NAMED_ENUM(WallKind, WINDOWED, LOW, SHOPFRONT, FENCE);

/// Runs east or south from `start`.
struct Wall {
    WallKind kind = WallKind::LOW;
    Point start;
    Point end;

    void Serialize(Archive& archive);
};

/// The plots of every field, centred on it.
struct PlotGrid {
    int columns = 0;
    int rows = 0;
    float spacing = 0;

    std::vector<glm::vec3> Positions() const;
    /// The soil bed, with its margin round the plots.
    glm::vec2 BedSize() const;
    void Serialize(Archive& archive);
};

/// What a store's goods rest on. An OUTLET is part of its machine.
NAMED_ENUM(Stand, NONE, PALLET, TRAY, SHELF, OUTLET);

struct Store {
    /// The middle of the goods.
    Spot stack;
    /// The store's own node. Vehicles stop at fixed offsets from it (see StoreLayout), so it is chosen to suit them.
    Point origin;
    Stand stand = Stand::NONE;

    void Serialize(Archive& archive);
};

struct Belt {
    Spot start;
    float length = 0;
    /// How far along the belt each of the line's machines puts its goods down.
    std::vector<float> spawnDistances;

    void Serialize(Archive& archive);
};

/// Where one product is sold. The queue starts with its head.
struct SalesPoint {
    Spot counter;
    Spot clerk;
    std::vector<Spot> queue;

    void Serialize(Archive& archive);
};

struct Shop {
    /// Guests come out of the station at `born` and go back in at `exit`.
    Spot born;
    Spot door;
    Spot exit;
    /// Bus guests wait in rows that run east and north from the corner.
    Spot busGuestCorner;
    Spot busGetDown;
    std::vector<SalesPoint> counters;
    /// Where the accepted order's store goes, by truck.
    std::vector<Spot> dropPoints;

    void Serialize(Archive& archive);
};

/// A road vehicle parks at the end of `arrival`.
struct Route {
    std::vector<Spot> arrival;
    /// The first arrival point that is reached backwards, or -1.
    int reverseFrom = -1;
    std::vector<Spot> leaving;

    void Serialize(Archive& archive);
};

/// Where a manager who has no machine or vehicle stands, under its MANAGER_TYPE name.
struct Post {
    std::string name;
    Spot spot;

    void Serialize(Archive& archive);
};

struct Doors {
    Spot shop;
    std::vector<Spot> docks;
    Spot barrier;

    void Serialize(Archive& archive);
};

/// A model that stands in the way of traffic.
struct Prop {
    std::string model;
    Spot spot;
    float width = 0;
    float depth = 0;

    void Serialize(Archive& archive);
};

/// The camera looks at this place, which shows `lift` units above the middle of the screen.
struct View {
    float x = 0;
    float z = 0;
    float lift = 0;

    void Serialize(Archive& archive);
};

struct CameraPlan {
    float yaw = 0;
    float pitch = 0;
    /// How far from the origin the middle of the screen may be dragged, along the ground and the screen's own axes.
    float panLeft = 0;
    float panRight = 0;
    float panUp = 0;
    float panDown = 0;
    View start;
    /// In the order of CAMERA_VIEW_TYPE; the factory has MACHINE_CLIP_1 to BUS.
    std::vector<View> views;

    void Serialize(Archive& archive);
};

}  // namespace plan

/// The one floor plan that every factory world is built on; docs/floor-plan.md draws it. Lists of stores, machines,
/// belts and fields are in the order of their enumerations, and loading checks that they are complete.
struct FactoryPlan {
    explicit FactoryPlan(const AssetLibrary& assets);

    /// Nothing finds its way outside these bounds.
    plan::Area bounds;
    std::vector<plan::Floor> floors;
    std::vector<plan::Wall> walls;

    std::vector<plan::Spot> fields;
    plan::PlotGrid plots;
    plan::Spot pickerStart;
    plan::Spot planterStart;

    std::vector<plan::Store> stores;
    std::vector<plan::Spot> machines;
    plan::Point machineManagerOffset;
    std::vector<plan::Belt> belts;

    std::vector<plan::Spot> forkliftBays;
    /// VEHICLE_B to VEHICLE_K.
    std::vector<plan::Spot> vehicleBays;

    plan::Shop shop;
    std::vector<plan::Route> trucks;
    plan::Route bus;
    std::vector<std::vector<plan::Spot>> carRoutes;
    std::vector<plan::Spot> trainRoute;
    std::vector<plan::Spot> investorPath;
    std::vector<plan::Post> managerPosts;
    plan::Area festivalSite;

    plan::Doors doors;
    /// In every world; then those of the first factory, and those of all later ones.
    std::vector<plan::Prop> props;
    std::vector<plan::Prop> primaryLayout;
    std::vector<plan::Prop> highLayout;

    plan::CameraPlan camera;

    const std::vector<plan::Prop>& Layout(ZONE_LAYER_TYPE type) const;

    void Serialize(Archive& archive);
};

}  // namespace merrodale
