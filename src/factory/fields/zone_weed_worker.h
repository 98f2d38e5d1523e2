#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace merrodale {

class ClipPlayer;
class AIPathFinding;
class ZoneWeed;
struct CustomTransform;
struct ZoneWeedData;
struct ZoneWeedWorkerJob;

/// What pickers and planters share: a figure that walks to the plot it has reserved, and whose place is saved, as is
/// the job in hand. A worker on its way starts idle, and looks for a plot again.
class ZoneWeedWorker : public Component {
public:
    /// Puts the worker where it last stood, at the job that it had in hand; a new one stays where its node is.
    void Initialize(ZoneWeedData& data, const std::string& key, const std::string& model);
    /// Writes its place into the saved record.
    void SyncTransform() const;
    /// Reserves the plot and sets off for it.
    void StartWork(ZoneWeed& plot);

    void OnUpdate(float deltaTime) override;

protected:
    virtual void OnMoveStart() = 0;
    virtual void OnMoveEnd() = 0;
    /// Takes up the saved job on its plot, if the plot is as the job left it.
    virtual void OnResume(ZoneWeed& plot, const ZoneWeedWorkerJob& job) = 0;

    void SetAndLockTargetWeedItem(ZoneWeed& plot);
    /// A job on the target plot of `left` seconds, that pays for `seconds`; `done` comes at its end.
    void BeginJob(float seconds, float left, std::function<void()> done);
    /// The harvest is in hand, waiting for room.
    void HoldHarvest();
    void EndJob();

    ZoneWeed* targetZoneWeed = nullptr;
    ClipPlayer* animator = nullptr;

private:
    AIPathFinding* aiPathFinding = nullptr;
    std::shared_ptr<CustomTransform> currentTransformState;
    std::shared_ptr<ZoneWeedWorkerJob> job;
    /// When the job under way ends, in the engine's time.
    std::optional<double> jobEnd;
};

}  // namespace merrodale
