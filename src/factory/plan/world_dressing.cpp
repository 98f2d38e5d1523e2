/*
 * Builds the visible scenery of a world as models under one "Scenery" node. DressWorld first
 * spawns the landscape and then hands each part of the plan to a Dresser. The Dresser writes the
 * part's measurements into the name of a model, as parameters after a question mark, and Place
 * adds the theme and puts the model on a node of its own. The props of the two layouts are not
 * placed here, only those that every world has.
 */
#include "factory/plan/world_dressing.h"

#include <fmt/core.h>

#include "engine/animation/clip_player.h"
#include "engine/animation/model_clips.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "factory/plan/factory_plan.h"

namespace merrodale {
namespace {

constexpr Vec2 kVehicleBaySize{1.8f, 2.8f};
constexpr Vec2 kTruckBaySize{3.7f, 7};

/// Places models in the colours of one world.
class Dresser {
public:
    Dresser(Node& scenery, std::string world) : scenery(scenery), world(std::move(world)) {}

    void Lay(const plan::Floor& floor) {
        const plan::Area& area = floor.area;
        // The piece stands at the origin because the area in its name is already in world
        // coordinates.
        Place({}, fmt::format("worlds/{}?area={},{},{},{}&", EnumName(floor.kind), area.west, area.north, area.east,
                              area.south));
    }

    void Raise(const plan::Wall& wall) {
        const bool runsEast = wall.end.x > wall.start.x;
        const float length = glm::distance(wall.start.Position(), wall.end.Position());
        // At yaw 0 the wall's length lies along x, and -90 turns it from east to south. No other
        // direction occurs, as the plan refuses it when loading.
        Place({wall.start.x, wall.start.z, runsEast ? 0.0f : -90.0f},
              fmt::format("worlds/{}?length={}&", EnumName(wall.kind), length));
    }

    void Dig(const plan::Spot& field, const plan::PlotGrid& plots) {
        const Vec2 size = plots.BedSize();
        Place(field,
              fmt::format("worlds/bed?w={}&d={}&rows={}&spacing={}&", size.x, size.y, plots.rows, plots.spacing));
    }

    void MarkBay(const plan::Spot& bay, Vec2 size) { Place(bay, fmt::format("worlds/bay?w={}&d={}&", size.x, size.y)); }

    void Stand(const plan::Prop& prop) { Place(prop.spot, fmt::format("props/{}?", prop.model)); }

private:
    // The name is left open for one more argument.
    void Place(const plan::Spot& spot, const std::string& openName) {
        // Each name passed in ends in "?" or "&", so the theme can follow directly: model "crate"
        // in theme "3" becomes "props/crate?theme=worlds/world_3".
        Model::AddTo(spot.AddTo(scenery, "Piece"), openName + "theme=" + world);
    }

    Node& scenery;
    std::string world;
};

}  // namespace

void DressWorld(Node& root, const FactoryPlan& plan, std::string_view theme) {
    // This one name serves twice, as the landscape's own model and as the theme of every piece.
    const std::string world = fmt::format("worlds/world_{}", theme);
    Node& scenery = root.AddChild("Scenery");
    ModelClips(SpawnModel(scenery, world).GetNode()).Play("breeze");

    Dresser dresser(scenery, world);
    for (const plan::Floor& floor : plan.floors)
        dresser.Lay(floor);
    for (const plan::Wall& wall : plan.walls)
        dresser.Raise(wall);
    for (const plan::Spot& field : plan.fields)
        dresser.Dig(field, plan.plots);
    for (const plan::Spot& bay : plan.forkliftBays)
        dresser.MarkBay(bay, kVehicleBaySize);
    for (const plan::Spot& bay : plan.vehicleBays)
        dresser.MarkBay(bay, kVehicleBaySize);
    // A truck parks at the end of its way in, so its bay is marked at the last arrival point.
    for (const plan::Route& truck : plan.trucks)
        dresser.MarkBay(truck.arrival.back(), kTruckBaySize);
    for (const plan::Prop& prop : plan.props)
        dresser.Stand(prop);
}

}  // namespace merrodale
