#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace merrodale {

class ClipPlayer;
class AIPathFinding;
class ZoneWeed;
struct CustomTransform;
struct ZoneWeedData;

/// What pickers and planters share: a figure that walks to the plot it has reserved, and whose place is saved. What it
/// is doing is not saved: every worker starts idle.
class ZoneWeedWorker : public Component {
public:
    /// Puts the worker where it last stood; a new one stays where its node is.
    void Initialize(ZoneWeedData& data, const std::string& key, const std::string& model);
    /// Writes its place into the saved record.
    void SyncTransform() const;
    /// Reserves the plot and sets off for it.
    void StartWork(ZoneWeed& plot);

protected:
    virtual void OnMoveStart() = 0;
    virtual void OnMoveEnd() = 0;

    ZoneWeed* targetZoneWeed = nullptr;
    ClipPlayer* animator = nullptr;

private:
    void SetAndLockTargetWeedItem(ZoneWeed& plot);

    AIPathFinding* aiPathFinding = nullptr;
    std::shared_ptr<CustomTransform> currentTransformState;
};

}  // namespace merrodale
