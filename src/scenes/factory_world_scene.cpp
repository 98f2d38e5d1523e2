/*
 * Builds the look of a factory and the means to move the camera over it: scenery, floor marks,
 * tills, doors, a barrier and a train. Each helper works under its own named child of the root and
 * places models at the spots of the factory plan. Where one component governs a whole group, it
 * goes on the group's node after the children are in place. The main camera is not made here but
 * fetched from the global camera, which must exist beforehand.
 */
#include "scenes/factory_world_scene.h"

#include "commerce/adverts/interstitial_video_manager.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/listener.h"
#include "engine/world/box_collider.h"
#include "engine/world/touch_camera.h"
#include "factory/cameras/camera_move.h"
#include "factory/cameras/free_camera_layout.h"
#include "factory/cameras/global_camera.h"
#include "factory/factory_models.h"
#include "factory/machines/world_machine_area_controller.h"
#include "factory/plan/world_dressing.h"
#include "factory/props/counter.h"
#include "factory/props/doors.h"
#include "factory/props/high_speed_train.h"
#include "factory/stores/store_tables.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "infrastructure/scene_state.h"
#include "ui/sound/audio_click_trigger.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {
namespace {

/// A machine's pad takes the taps on the machine that stands on it.
constexpr Vec3 kMachineTapSize{3.6f, 3, 3.2f};
constexpr float kDoorSpeed = 4;
constexpr float kDoorRange = 1.5f;
constexpr float kUpDoorSpeed = 2.5f;
constexpr float kTrainCrossingSeconds = 9;
constexpr float kTrainInterval = 40;

// Returns the node that carries the model, because callers add components to it and look up the
// model's parts in it by name.
Node& Place(Node& parent, const plan::Spot& spot, std::string name, const std::string& model) {
    return Model::AddTo(spot.AddTo(parent, std::move(name)), model).GetNode();
}

void AddFloorMarks(Node& root, const FactoryPlan& plan, const FactoryModels& models) {
    for (const MACHINE_TYPE type : CommonType::MACHINE_TYPES) {
        // `at` throws when the plan has no entry, so the plan must cover each machine type in the
        // list, keyed by its enum value.
        Node& pad = Place(root, plan.machines.at(ToInt(type)), std::string(CommonType::MANAGER_MARK_MAP(type)),
                          models.Pad(CommonType::MachineCategory(type)));
        // The cast relies on `COMMON_TAG` giving the machines the same numbers as `MACHINE_TYPE`.
        // Renumbering one enum alone would tag the pads wrongly.
        pad.Add<CommonTag>(static_cast<COMMON_TAG>(type));
        Node& tapArea = pad.AddChild(EnumName(type));
        // Raised by half its height, 3 / 2 = 1.5, so that the box stands on the pad, from 0 to 3,
        // and does not sink halfway into the floor.
        tapArea.Add<BoxCollider>(kMachineTapSize, Vec3(0, kMachineTapSize.y / 2, 0));
        tapArea.Add<ClickTrigger>();
        tapArea.Add<AudioClickTrigger>();
    }
    for (const ZONE_STORE_TYPE type : EnumValues<ZONE_STORE_TYPE>()) {
        const plan::Store& store = plan.stores.at(ToInt(type));
        const std::string model = models.Stand(store.stand, CommonType::ZONE_STORE_WEED_TYPE_MAP(type));
        const std::string_view markName = CommonType::ZONE_STORE_CAPACITY_MAP(type).markName;
        // An empty model name means that this store gets no stand, though the plan must still hold
        // an entry for it. A store without a mark name is called "Stand".
        if (!model.empty()) Place(root, store.stack, std::string(markName.empty() ? "Stand" : markName), model);
    }
    root.Add<WorldMachineAreaController>();
}

void AddCounters(Node& root, Rules& rules, const FactoryPlan& plan, const FactoryModels& models) {
    for (const plan::SalesPoint& sales : plan.shop.counters) {
        Place(root, sales.counter, "Till", models.Counter(PackingLine(root.ChildCount())));
    }
    root.Add<Counter>(rules.Get<StorageDataSo>()).Initialize();
}

void AddMovingProps(Node& root, const FactoryPlan& plan, const FactoryModels& models) {
    Node& shopDoor = Place(root, plan.doors.shop, "ShopDoor", models.Dressed("props/sliding_door"));
    // The door model must contain parts with these two names in each map's dress.
    shopDoor.Add<Door>(shopDoor.Require("doorL"), shopDoor.Require("doorR"), kDoorSpeed, kDoorRange);

    for (const plan::Spot& spot : plan.doors.docks) {
        Node& dock = Place(root, spot, "DockDoor", models.Dressed("props/up_door"));
        dock.Add<UpDoor>(dock.Require("door"), kUpDoorSpeed);
    }

    Node& barrier = Place(root, plan.doors.barrier, "Barrier", models.Dressed("props/barrier"));
    barrier.Add<Handrail>(barrier.Require("arm"));

    // Just the two ends of the route are used, for the start and the finish, so the route must not
    // be empty and points between them have no effect here.
    Place(root, plan.trainRoute.front(), "Train", models.Dressed("props/train"))
        .Add<HighSpeedTrain>(plan.trainRoute.front().Position(), plan.trainRoute.back().Position(),
                             kTrainCrossingSeconds, kTrainInterval);
}

void AddCameraMove(Node& root, Rules& rules, Channels& channels, const FactoryPlan& plan) {
    Camera& camera = *GlobalCamera::Instance(root.GetEngine())->MainCamera;
    auto& touchCamera = root.Add<TouchCamera>(camera);
    // Made after the touch camera, which it is given and which works on the same main camera.
    // `originSize` is a function, so the mover can ask for the size when it needs it.
    auto& mover = root.Add<CameraMove>(
        CameraMove::Place{
            .targetCamera = camera,
            .plan = plan.camera,
            .viewCameraSo = ViewCameraSo(plan.camera),
            .menus = {UI_TYPE::Menu, UI_TYPE::WestWorldMenu},
            .originSize = [] { return GlobalCamera::kOriginSize; },
        },
        touchCamera, rules.Get<GameUIManagerSo>(), rules.Get<GuideSo>());
    Listen(channels.cameraViewChangeSE, mover, &CameraMove::ChangeCameraView);
    // The video manager comes from the rules and not from this scene, so each build of the world
    // has to hand it the touch camera just made.
    rules.Get<InterstitialVideoManager>().SetTouchCamera(touchCamera);
}

}  // namespace

void BuildFactoryWorld(Node& root, Rules& rules, Channels& channels, std::string_view theme) {
    const FactoryPlan& plan = rules.Get<FactoryPlan>();
    const FactoryModels models(rules.Get<SceneState>().isInWestWorld);
    // The theme affects the scenery alone; the models of the marks, tills and props follow the map
    // through `models`.
    DressWorld(root, plan, theme);
    AddFloorMarks(root.AddChild("MachineAreas"), plan, models);
    AddCounters(root.AddChild("Counter"), rules, plan, models);
    AddMovingProps(root.AddChild("Props"), plan, models);
    AddCameraMove(root.AddChild("CameraMove"), rules, channels, plan);
    BuildFreeCamera(root.AddChild("FreeCamera"), plan.bounds, channels.freeCameraSwitchSE);
}

}  // namespace merrodale
