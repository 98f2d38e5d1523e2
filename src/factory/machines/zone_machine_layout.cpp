/*
 * Assembles the site of one machine under a node and hands back the component that runs it. The
 * component goes on first, because the later steps store the widgets, models, post and sound they
 * make in its fields. The caller still has to call Initialize with the machine's type.
 */
#include "factory/machines/zone_machine_layout.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/model_clips.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/model.h"
#include "engine/widgets/world_canvas.h"
#include "ui/kit/kit.h"

namespace merrodale {
namespace {

// In the site's own space; the label's marker takes the default point, the origin itself.
constexpr Vec3 kNoticePoint{0, 2.8f, 0};

Node& AddMarker(Node& root, std::string name, Vec3 point = Vec3(0)) {
    Node& marker = root.AddChild(std::move(name));
    marker.SetLocalPosition(point);
    marker.Add<WorldCanvas>();
    return marker;
}

// Runs without end: half a second one way and half a second back, so a full bob takes one second.
void Bob(Node& node) {
    Tween::LocalMoveY(node, 16, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace

ZoneMachine& BuildZoneMachine(Node& root, MACHINE_CATEGORY line, const FactoryPlan& plan,
                              const ZoneMachine::Needs& needs) {
    using namespace kit;
    auto& machine = root.Add<ZoneMachine>(needs);

    machine.label = &AddMarker(root, "Label");
    Build(*machine.label,
          Row(Stack(Icon("star", 64), Outlined().FontSize(30).Into(machine.textMachineLevel)),
              ProgressBar(kGreen, 26).Width(104).Anchored(Align::kCenter, Align::kCenter).Into(machine.cycleBar))
              .Gap(0)
              .Passing());

    machine.infoObj = &AddMarker(root, "BuildNotice", kNoticePoint);
    Build(*machine.infoObj, Bubble(Icon("hammer", 80)).With(Bob));

    machine.cover = &SpawnModel(root, needs.models.Cover(line)).GetNode();
    machine.effectSpeed = &SpawnModel(root, "machines/speed_effect").GetNode();
    ModelClips(*machine.effectSpeed).Play("loop");

    machine.managerPost = &root.AddChild("ManagerPost");
    machine.managerPost->SetLocalPosition(plan.machineManagerOffset.Position());

    machine.audioSource = &root.Add<AudioSource>();
    // Set to loop and to sound from its place in the world, but given no clip here.
    machine.audioSource->loop = true;
    machine.audioSource->spatial = true;
    return machine;
}

}  // namespace merrodale
