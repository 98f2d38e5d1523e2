/*
 * Puts the festival site into the factory scene and registers the themed pieces. AddFestivalSite
 * adds the two zone components first; the helpers then create stages, sign and decorations and
 * store the nodes in those components' fields. AddStages has to run before AddDecorations, which
 * hangs the carpets under the last stage. Interval, stage and return-to-world channels call the
 * zone manager, which was given the map; the map itself listens to nothing here.
 */
#include "modes/festival/site/festival_site_layout.h"

#include <cmath>

#include "engine/animation/model_clips.h"
#include "engine/content/asset_library.h"
#include "engine/render/model.h"
#include "engine/render/models/model_library.h"
#include "engine/scene/listener.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/world_canvas.h"
#include "engine/world/box_collider.h"
#include "factory/plan/factory_plan.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "modes/festival/festival_art.h"
#include "modes/festival/festival_invoker.h"
#include "modes/festival/festival_so.h"
#include "modes/festival/site/festival_manager_roles.h"
#include "modes/festival/site/festival_waiter_role.h"
#include "modes/festival/site/zone_festival_manager.h"
#include "modes/festival/site/zone_festival_world_map.h"
#include "ui/effects/tween_move.h"
#include "ui/kit/kit.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {

namespace {

/// Places are local to the middle of the site, as in assets/models/festival/site.json.
constexpr Vec3 kDanceFloor{2, 0, -0.5f};
constexpr Vec3 kSign{3, 3.4f, 1};
constexpr int kDancers = 10;

/// A model that moves plays its clip "party" for as long as it is shown.
Node& AddScenery(Node& parent, const std::string& model) {
    Model& scenery = SpawnModel(parent, model);
    if (!scenery.Clips().empty()) ModelClips(scenery.GetNode()).Play("party", true);
    return scenery.GetNode();
}

Node& AddOnDanceFloor(Node& site, std::string name) {
    Node& node = site.AddChild(std::move(name));
    node.SetLocalPosition(kDanceFloor);
    return node;
}

void AddStages(Node& site, ZoneFestivalWorldMap& map) {
    // The order is a rule: index 1 is groundworks, 3 is fitting_out and the last is grounds, and
    // the code below counts on these places.
    for (const char* stage : {"plot", "groundworks", "paving", "fitting_out", "grounds"})
        map.stageObject.push_back(&AddScenery(site, Format("festival/{0}", stage)));

    const std::vector<std::string> labour{"Work", "Work1", "Work2"};
    // The figures are children of their stage's node, so they show and hide with it.
    FestivalWaiterRole::AddTo(*map.stageObject[1], "festival/builder", {{-1, 0, 1}, {4, 0, 2}, {2, 0, -2}}, labour);
    FestivalWaiterRole::AddTo(*map.stageObject[3], "festival/builder", {{-3, 0, 3}, {-4, 0, -1}, {0, 0, 3.5f}}, labour);

    Node& grounds = *map.stageObject.back();
    const std::vector<std::string> service{"Action", "Speech"};
    FestivalWaiterRole::AddTo(grounds, "festival/waiter", {{-4.2f, 0, -2}, {-3.6f, 0, 0.6f}, {-3.8f, 0, 3}}, service);
    FestivalWaiterRole::AddTo(grounds, "festival/waitress", {{1, 0, 4.6f}, {-1.6f, 0, 4.2f}, {3.4f, 0, 4.4f}}, service);
}

void AddSign(Node& site, ZoneFestivalWorldMap& map) {
    using namespace kit;
    Node& sign = site.AddChild("BuildSign");
    sign.SetLocalPosition(kSign);
    sign.Add<WorldCanvas>();
    Widget::Of(sign).pivot = {0.5f, 1};
    Bubble(Row(Icon("lock", 96).Into(map.buildImage), Label("festival_site_locked").Into(map.buildSliderText)))
        .Build(sign);
    map.buildObject = &sign;
    // Set up but not started: once played, it lifts the sign by 0.7, from a height of 3.4 to 4.1.
    map.buildMove = &sign.Add<TweenMove>(
        TweenMove::Settings{.target = kSign + Vec3(0, 0.7f, 0), .during = 0.5f, .playOnCreate = false});
}

/// Dancers face the middle, so more of them stand on the far side, where the player sees their faces.
Node& AddDanceSlots(Node& parent, int kind) {
    Node& floor = parent.AddChild("DanceFloor");
    for (int slot = 0; slot < kDancers; ++slot) {
        // Ten slots 30 degrees apart run from 75 to 345, which leaves the near side open. The kind
        // turns the ring a little, so slot 1 of kind 2 stands at 75 + 30 + 6 = 111 degrees.
        const float angle = glm::radians(75.0f + static_cast<float>(slot * 30 + kind * 3));
        // Neighbours alternate between two radii: slot 1 gets 2.2, which at 111 degrees is about x
        // 2.05, z -0.79.
        const float radius = slot % 2 == 0 ? 3.2f : 2.2f;
        floor.AddChild("Slot").SetLocalPosition({radius * std::sin(angle), 0, radius * std::cos(angle)});
    }
    return floor;
}

void AddDecorations(Node& site, ZoneFestivalManager& manager, ZoneFestivalWorldMap& map) {
    map.carpets = &AddOnDanceFloor(*map.stageObject.back(), "Carpets");
    map.processParent = &AddOnDanceFloor(site, "Piece");
    // The manager gets only this parent. Its children are added as flags, bunting, balloons,
    // trimmings and fireworks, in that order.
    Node& steps = AddOnDanceFloor(site, "Decorations");
    manager.processParentTrans = &steps;
    for (const char* step : {"flags", "bunting", "balloons"})
        AddScenery(steps, Format("festival/{0}", step));
    Node& themed = steps.AddChild("Trimmings");
    Node& party = AddScenery(steps, "festival/fireworks");
    // One entry per playable type goes into carpets, trimmings and dance floors, so an index means
    // the same type in the three of them. The dance floors hang under the fireworks and are shown
    // only with them.
    for (const FESTIVAL_ORDER_TYPE type : FestivalSo::PlayableTypes()) {
        AddScenery(*map.carpets, Format("festival/carpet?kind={0}", ToInt(type)));
        manager.trimmings.push_back(&AddScenery(themed, Format("festival/trimmings?kind={0}", ToInt(type))));
        manager.danceFloors.push_back(&AddDanceSlots(party, ToInt(type)));
    }
}

// The posts hang on the root and not on the site, so the site's offset is not added to the plan's
// places.
void AddManagers(Node& root, Rules& rules) {
    Node& posts = root.AddChild("Posts");
    for (const plan::Post& post : rules.Get<FactoryPlan>().managerPosts) {
        if (post.name.starts_with("MANAGER_WORKSHOP")) post.spot.AddTo(posts, post.name);
    }
    Listen(rules.Get<Channels>().managerLevelUpSE, posts.Add<FestivalManagerRoles>(rules.Get<ManagerFigures>()),
           &ManagerPosts::OnManagerLevelUp);
}

void BuildPiece(Node& root, FESTIVAL_ORDER_TYPE type) {
    const std::string model = FestivalPieceModel(type);
    // Checked before anything is added, so that a failure names the model and leaves no half-built
    // piece.
    if (!root.GetEngine().Service<ModelLibrary>().Exists(model)) throw AssetError(model + " is not installed");
    for (int step = 0; step < ZoneFestivalWorldMap::kStepCount; ++step)
        AddScenery(root, Format("{0}?step={1}", model, step));
}

}  // namespace

void AddFestivalSite(Node& root, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    auto& orders = rules.Get<FestivalOrderSo>();
    auto& stages = rules.Get<FestivalStageSo>();
    const plan::Area& area = rules.Get<FactoryPlan>().festivalSite;

    Node& site = root.AddChild("FestivalSite");
    site.SetLocalPosition({area.Centre().x, 0, area.Centre().y});
    // A low plate covers the ground. The second box fills the back five units: with a depth of 20
    // its centre is at z -7.5, so it reaches from -10 to -5.
    site.Add<BoxCollider>(Vec3(area.Size().x, 0.2f, area.Size().y));
    // What stands at the back is tall.
    site.Add<BoxCollider>(Vec3(area.Size().x, 6, 5), Vec3(0, 3, 2.5f - area.Size().y / 2));
    site.Add<ClickTrigger>();
    site.Add<FestivalInvoker>(stages, channels.uiShowSE);

    auto& map = site.Add<ZoneFestivalWorldMap>(orders, stages);
    auto& manager = site.Add<ZoneFestivalManager>(orders, stages, rules.Get<NormalGuestSo>(), map);
    AddStages(site, map);
    AddSign(site, map);
    AddDecorations(site, manager, map);
    AddManagers(root, rules);

    Listen(channels.intervalVoidSo, manager, &ZoneFestivalManager::Interval);
    Listen(channels.festivalStageUpdatedSE, manager, &ZoneFestivalManager::Interval);
    Listen(channels.backToWorldOverSE, manager, &ZoneFestivalManager::BackWorldRefresh);
}

void RegisterFestivalPieces(SceneManager& scenes) {
    // `type` is copied because the scene may be built long after the loop has ended.
    for (const FESTIVAL_ORDER_TYPE type : FestivalSo::PlayableTypes())
        scenes.Register(ZoneFestivalWorldMap::PieceKey(type), [type](Node& root) { BuildPiece(root, type); });
}

}  // namespace merrodale
