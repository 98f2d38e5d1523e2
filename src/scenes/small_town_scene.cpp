/*
 * Builds the small town in two halves that live in different scenes. BuildSmallTownScene makes the
 * streets, tap areas and camera control for a visit, and AddSmallTownSites makes the sites with
 * their markers, people and manager. Both place sites from the same ZoneSmallTownAreaSo, so tap
 * areas and sites coincide. Channels carry level-ups, purchases and camera requests between the
 * halves. BuildSmallTownBuilding makes a single building.
 */
#include "scenes/small_town_scene.h"

#include "engine/animation/model_clips.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/listener.h"
#include "engine/widgets/world_canvas.h"
#include "engine/world/box_collider.h"
#include "engine/world/touch_camera.h"
#include "factory/cameras/camera_move.h"
#include "factory/cameras/global_camera.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/town_tables.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/rules.h"
#include "infrastructure/save/storage_data_so.h"
#include "modes/small_town/small_town_area_controller.h"
#include "modes/small_town/small_town_build_manager.h"
#include "modes/small_town/small_town_data.h"
#include "modes/small_town/small_town_guest.h"
#include "modes/small_town/small_town_names.h"
#include "modes/small_town/small_town_tips.h"
#include "modes/small_town/zone_small_town_area_so.h"
#include "ui/kit/kit.h"
#include "ui/sound/audio_manager.h"
#include "ui/widgets/click_trigger.h"
#include "ui/widgets/game_effect_scaler.h"

namespace merrodale {
namespace {

constexpr ColorGrade kDusk{.saturation = 1.1f, .daylight = {0.88f, 0.82f, 0.96f}};
constexpr float kFigureScale = 0.8f;
// Must stay a float: half of it is 1.5, which centres the tap box so that it reaches from the
// ground to 3. As an integer, the half would come out as 1 and sink the box.
constexpr float kTapHeight = 3;

void AddTapAreas(Node& root, Rules& rules, Channels& channels) {
    const auto& area = rules.Get<ZoneSmallTownAreaSo>();
    for (const SMALL_TOWN_TYPES type : EnumValues<SMALL_TOWN_TYPES>()) {
        Node& site = area.Site(type).AddTo(root, EnumName(type));
        // The tag is found by offset: type 0 gets SMALL_TOWN_FESTIVAL_1 and type 2 the tag two
        // values higher. COMMON_TAG must therefore list its town tags consecutively, in the order
        // of SMALL_TOWN_TYPES.
        site.Add<CommonTag>(static_cast<COMMON_TAG>(ToInt(COMMON_TAG::SMALL_TOWN_FESTIVAL_1) + ToInt(type)));
        site.Add<BoxCollider>(Vec3(area.siteSize, kTapHeight, area.siteSize), Vec3(0, kTapHeight / 2, 0));
        site.Add<ClickTrigger>();
        // A site that no festival opens is a plain park, with no lock to promise more.
        Model::AddTo(site.AddChild("Meadow"), Format("town/meadow?number={0}&locked={1}", ToInt(type),
                                                     ToInt(type) < CommonType::MAX_FESTIVAL ? 1 : 0));
        Model::AddTo(site.AddChild("Works"), "town/works");
    }
    // Added after the loop, so the sites are in place when the controller arrives. A level-up and
    // a package purchase both lead to the same refresh.
    auto& controller = root.Add<SmallTownAreaController>(rules.Get<SmallTownSo>());
    Listen(channels.smallTownBuildLevelUpSE, controller, &SmallTownAreaController::OnRefresh);
    Listen(channels.buySmallTownPackageSE, controller, &SmallTownAreaController::OnRefresh);
}

/// The first visit starts over the first open building; later ones where the last ended.
void AimCamera(Camera& camera, const ZoneSmallTownAreaSo& area, const SmallTownData& town) {
    // A copy, so moving the start below does not alter the plan that the area shares with
    // CameraMove.
    plan::CameraPlan plan = area.camera;
    if (town.CheckOpenSmallTown()) {
        // front() needs a list that is not empty, which is why the check for an open town comes
        // first.
        const plan::Spot& site = area.Site(town.OpenSmallTownTypes.front());
        plan.start = {site.x, site.z};
    }
    const ViewCameraSo views(plan);
    camera.GetNode().SetRotation(views.rotation);
    // A saved position of exactly zero counts as no earlier visit. Otherwise the position is left
    // alone here, while the rotation and grade are set on each visit.
    if (town.CameraPos == Vec3(0)) camera.GetNode().SetPosition(views.startPoint);
    camera.grade = kDusk;
}

void AddCameraMove(Node& root, Rules& rules, Channels& channels) {
    const auto& area = rules.Get<ZoneSmallTownAreaSo>();
    // Dereferenced at once, so the persistent scene's GlobalCamera must already exist. The town
    // camera belongs to it and outlasts the visit.
    GlobalCamera& cameras = *GlobalCamera::Instance(root.GetEngine());
    Camera& camera = *cameras.SmallTownCamera;
    // Aiming comes before the touch camera and the mover are added, so both start with a camera
    // that is already placed.
    AimCamera(camera, area, *rules.Get<StorageDataSo>().SmallTownData);
    auto& mover = root.Add<CameraMove>(
        CameraMove::Place{
            .targetCamera = camera,
            .plan = area.camera,
            .viewCameraSo = ViewCameraSo(area.camera, CAMERA_VIEW_TYPE::SMALL_TOWN_FESTIVAL1),
            .menus = {UI_TYPE::SmallTownMenu},
            .originSize = [&cameras] { return cameras.GetSmallTownCameraView(); },
        },
        root.Add<TouchCamera>(camera), rules.Get<GameUIManagerSo>(), rules.Get<GuideSo>());
    Listen(root, channels.cameraViewChangeSE, [&cameras, &mover](const CameraViewChangeSEArg& request) {
        // The factory runs on meanwhile, and its views mean nothing here.
        const CAMERA_VIEW_TYPE view = request.CameraViewType;
        // DEFAULT passes, and so does a view numbered from SMALL_TOWN_FESTIVAL1 upwards. Lower
        // ones return early and leave smallTownViewChange as it was. The test relies on the enum
        // keeping factory views below the town's, so a new factory view must not be appended after
        // them.
        if (view != CAMERA_VIEW_TYPE::DEFAULT && view < CAMERA_VIEW_TYPE::SMALL_TOWN_FESTIVAL1) return;
        cameras.smallTownViewChange = mover.ChangeCameraView(request);
    });
}

// Hangs a world-space canvas on the site with its pivot at half the width, so the content spreads
// evenly to both sides of foot. The returned node belongs to the site, and callers may keep its
// address as long as the site lives.
Node& AddMarker(Node& site, const char* name, Vec3 foot, const kit::Element& content) {
    Node& marker = site.AddChild(name);
    marker.SetLocalPosition(foot);
    marker.Add<WorldCanvas>();
    Widget::Of(marker).pivot = {0.5f, 1};
    content.Build(marker);
    return marker;
}

// Fills the marker fields of tips. Into ties parts of the layout to those fields, so SmallTownTips
// can change the text, the bar and the visibility later without searching for nodes.
void AddMarkers(SmallTownTips& tips, const ZoneSmallTownAreaSo& area) {
    using namespace kit;
    const auto pulses = [](Node& node) { node.Add<GameEffectScaler>(0.06f, 0.6f); };
    Node& site = tips.GetNode();
    tips.SmallTownBuildTip = &AddMarker(site, "BuildTip", {0, 1.5f, 0},
                                        Bubble(Icon("hammer", 120), Label("machine_build")).Gap(0).With(pulses));

    // The label gets no text here and is reached through rewardText. The tap handler holds tips by
    // reference, which works because the marker is a child of the node that carries tips.
    const Element takings = Bubble(Label().FontSize(44).Into(tips.rewardText))
                                .Named("Collect")
                                .MinSize(0, 110)
                                .Content(Align::kCenter, Align::kCenter)
                                .OnTap([&tips] { tips.OnClick(); });
    const Element bar =
        ProgressBar(kTeal, 34).Width(150).Into(tips.SmallTownSliderTip).Holding(Icon("experience", 60).Pinned(0, 0.5f));
    // The takings bubble starts hidden through fullObj, while the progress bar below it is not
    // hidden. Pulsing applies to the stack around the bubble, so the bar keeps its size.
    tips.canvas = &AddMarker(site, "Cycle", area.canvasPos,
                             Column(Stack(takings).Margin({0, 0, 0, 20}).With(pulses).Into(tips.fullObj).Hidden(), bar)
                                 .Content(Align::kCenter));
}

void AddPeople(SmallTownTips& tips, Rules& rules) {
    const auto& area = rules.Get<ZoneSmallTownAreaSo>();
    const auto addPlace = [](Node& parent, const plan::Spot& spot, const char* name) {
        Node& place = spot.AddTo(parent, name);
        place.SetLocalScale(kFigureScale);
        return &place;
    };
    tips.people = &tips.GetNode().AddChild("People");
    tips.smallTownDj = addPlace(*tips.people, area.djPos, "Dj");
    tips.smallTownAdministratorRole = addPlace(*tips.people, area.managerPos, "Administrator");
    // Guests is placed without addPlace, so it keeps its own scale and each slot is reduced once,
    // to 0.8. Scaling the parent as well would shrink the figures to 0.64.
    Node& guests = area.guestPos.AddTo(*tips.people, "Guests");
    for (const plan::Spot& slot : area.guestChildPos)
        addPlace(guests, slot, "Slot");
    // Added after the slots, so they already exist as children of the same node.
    tips.smallTownGuest = &guests.Add<SmallTownGuest>(rules.Get<NormalGuestSo>());
}

// Type 0 becomes Site1, the same counting from one that the festival keys use.
void AddSite(Node& parent, Rules& rules, Channels& channels, SMALL_TOWN_TYPES type) {
    const auto& area = rules.Get<ZoneSmallTownAreaSo>();
    Node& site = area.Site(type).AddTo(parent, Format("Site{0}", ToInt(type) + 1));
    // The site is switched off before its parts are attached, and nothing in this builder switches
    // it on again.
    site.SetActive(false);
    auto& tips = site.Add<SmallTownTips>(type, rules.Get<SmallTownSo>(), channels.gameEffectManagerSE);
    tips.ground = &site.AddChild("Ground");
    AddMarkers(tips, area);
    AddPeople(tips, rules);
}

}  // namespace

// The layer matches the one in AddSmallTownSites, so streets and sites share it although they live
// in different scenes. Change both together.
void BuildSmallTownScene(Node& root, Rules& rules, Channels& channels) {
    root.SetLayer(GlobalCamera::kSmallTownLayer);
    ModelClips(SpawnModel(root, "town/town").GetNode()).Play("evening");
    AddTapAreas(root.AddChild("Areas"), rules, channels);
    AddCameraMove(root.AddChild("SmallTownCameraMove"), rules, channels);
    // This listener is added with the visit's scene, so the sound goes with a visit. The manager's
    // response to the same channel is joined separately in AddSmallTownSites.
    Listen(root, channels.smallTownBuildLevelUpSE,
           [&root] { AudioManager::ActionSfxPlayer(root.GetEngine(), "level_up"); });
}

void AddSmallTownSites(Node& root, Rules& rules, Channels& channels) {
    Node& sites = root.AddChild("SmallTown");
    sites.SetLayer(GlobalCamera::kSmallTownLayer);
    for (const SMALL_TOWN_TYPES type : EnumValues<SMALL_TOWN_TYPES>())
        AddSite(sites, rules, channels, type);

    using Manager = SmallTownBuildManager;
    // Added once all the sites exist beneath the same node, so the manager does not meet a
    // half-built town.
    auto& manager = sites.Add<Manager>(rules.Get<SmallTownSo>(), rules.Get<StorageDataSo>(), channels.uiShowSE,
                                       channels.cameraViewChangeSE);
    Listen(channels.enterSmallTownSE, manager, &Manager::EnterSmallTown);
    Listen(channels.backToWorldSE, manager, &Manager::BackToWorld);
    Listen(channels.buySmallTownPackageSE, manager, &Manager::BuySmallTownPackage);
    Listen(channels.intervalVoidSo, manager, &Manager::Interval);
    Listen(channels.smallTownBuildLevelUpSE, manager, &Manager::OnBuildLevelUp);
    // An administrator's level-up runs the same method as a building's, so OnBuildLevelUp must
    // suit both.
    Listen(channels.administratorLevelUpSE, manager, &Manager::OnBuildLevelUp);
    Listen(channels.showSmallTownCollectEffectSE, manager, &Manager::ShowCollectEffect);
}

void BuildSmallTownBuilding(Node& root, SMALL_TOWN_TYPES type) {
    // The model goes in first, because ModelClips then works on the same root. The clip name
    // matches the one the streets play, so buildings and streets show the same evening state.
    Model::AddTo(root, BuildingModel(type));
    ModelClips(root).Play("evening");
}

}  // namespace merrodale
