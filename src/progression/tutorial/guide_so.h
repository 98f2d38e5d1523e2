#pragma once

#include "engine/core/channel.h"
#include "infrastructure/channels/guide_channel.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class StorageDataSo;
struct GuideData;
struct SceneState;

/// What the rest of the game tells the tutorial. Each check records, once, that something has happened; GuideChainSo
/// later turns those flags into steps on screen. Callers apply their own thresholds. Nothing happens in Daru Direv.
class GuideSo {
public:
    GuideSo(StorageDataSo& storage, const SceneState& sceneState, GuideSE& guideSe, GuideSE& guideFinishSE,
            Channel<>& menuUpdatedSE);

    /// A step is on screen: the camera stays put, pop-ups hold back and no new chain starts.
    bool IsLocked = false;

    void IncrPickerWorkFinishedCount();
    void CheckGuideMachineClip0();
    void CheckGuideBuildMachineBagging();
    void CheckGuideTips();
    void CheckRebuild();
    void CheckGuideOrder0();
    void CheckGuideOrder2();
    void CheckGuideManager0();
    void CheckFestival0();
    void CheckFestival4();
    void CheckVehicleSleep(VEHICLE_TYPE type);

    // The player did what a step was waiting for.
    void CheckGuideMachine1();
    void CheckGuidePlanter2();
    void CheckGuideVip1();
    void CheckGuideBuildMachineBagging1();

    /// Asks for a step's overlay, which ignores a step that has been shown before.
    void StartStep(GUIDE_STEP step) const { guideSe.Raise({step}); }
    /// Closes a step's overlay if it is on screen, which runs its follow-up.
    void FinishStep(GUIDE_STEP step) const { guideFinishSE.Raise({step}); }

    /// For developers: counts every step up to `last` as shown, and closes whichever is on screen.
    void SkipSteps(GUIDE_STEP last);

private:
    /// Whether this call is the one that set the flag.
    bool SetOnce(bool GuideData::*flag);
    void Unlock(bool GuideData::*flag);

    StorageDataSo& storage;
    const SceneState& sceneState;
    GuideSE& guideSe;
    GuideSE& guideFinishSE;
    Channel<>& menuUpdatedSE;
};

}  // namespace merrodale
