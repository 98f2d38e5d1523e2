/*
 * Moves a field worker between plots and keeps its place and job in shared records that outlast
 * the figure. StartWork locks a plot and walks there, and arrival calls OnMoveEnd, from which a
 * subclass begins its job. Initialize must run first, since it sets the animator, the path finder
 * and both records.
 */
#include "factory/fields/zone_weed_worker.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/model_clips.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "factory/fields/zone_weed.h"
#include "factory/fields/zone_weed_area_manager.h"
#include "factory/fields/zone_weed_data.h"
#include "factory/figures/ai_path_finding.h"
#include "factory/plan/plan_navigation.h"

namespace merrodale {
namespace {

constexpr float kWalkingSpeed = 2.5f;
/// A worker stands behind its plant as the camera sees it, so that its face shows while it works.
constexpr Vec3 kFromPlot{-0.6f, 0, -0.6f};

}  // namespace

void ZoneWeedWorker::Initialize(ZoneWeedData& data, const std::string& key, const std::string& model) {
    Node& node = GetNode();
    // The node's own place is the default for a key that has no record, so the node must be placed
    // beforehand.
    currentTransformState = data.GetZoneWeedWorkerStateObject(key, {node.Position(), node.Rotation()});
    node.SetPosition(currentTransformState->Position);
    node.SetRotation(currentTransformState->Rotation);

    animator = &ModelClips(SpawnModel(node, model).GetNode());
    animator->Play("Idle");

    aiPathFinding = &node.Add<AIPathFinding>(kWalkingSpeed, kPeopleGraph);
    aiPathFinding->OnTargetReachedEvent.Subscribe(*this, [this] {
        // Turns back along the offset to face the plant: for a plot at (3, 0, 5) the worker stands
        // at (2.4, 0, 4.4) and looks along (0.6, 0, 0.6).
        GetNode().SetRotation(LookRotation(-kFromPlot));
        OnMoveEnd();
    });

    job = data.GetZoneWeedWorkerJob(key);
    if (!job->IsActive()) return;
    // The record is emptied first, so a job whose plot is gone or locked is dropped. The copy lets
    // BeginJob overwrite the record while OnResume still reads the old job.
    const ZoneWeedWorkerJob saved = std::exchange(*job, {});
    const auto* fields = ZoneWeedAreaManager::Instance(GetEngine());
    ZoneWeed* plot = fields != nullptr ? fields->Find(saved.Plot) : nullptr;
    if (plot != nullptr && !plot->IsLocked) OnResume(*plot, saved);
}

void ZoneWeedWorker::OnUpdate(float /*deltaTime*/) {
    // Worked out from the end time rather than counted down, and held at 0 once that has passed.
    if (jobEnd) job->SecondsLeft = static_cast<float>(std::max(*jobEnd - GetEngine().Time(), 0.0));
}

void ZoneWeedWorker::BeginJob(float seconds, float left, std::function<void()> done) {
    *job = {.Plot = targetZoneWeed->Key(), .Seconds = seconds, .SecondsLeft = left};
    jobEnd = GetEngine().Time() + left;
    After(left, std::move(done));
}

void ZoneWeedWorker::HoldHarvest() {
    // Without an end time OnUpdate stops writing SecondsLeft into the record.
    jobEnd.reset();
    *job = {.Plot = targetZoneWeed->Key(), .IsHarvested = true};
}

void ZoneWeedWorker::EndJob() {
    jobEnd.reset();
    *job = {};
}

void ZoneWeedWorker::SyncTransform() const {
    currentTransformState->SetPositionAndRotation(GetNode().Position(), GetNode().Rotation());
}

void ZoneWeedWorker::SetAndLockTargetWeedItem(ZoneWeed& plot) {
    targetZoneWeed = &plot;
    plot.SetAsLocked();
}

void ZoneWeedWorker::StartWork(ZoneWeed& plot) {
    SetAndLockTargetWeedItem(plot);
    aiPathFinding->SetDestination(plot.GetNode().Position() + kFromPlot);
    animator->Play("Walk");
    OnMoveStart();
}

}  // namespace merrodale
