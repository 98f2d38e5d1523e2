#pragma once

#include "engine/core/ordered_map.h"
#include "infrastructure/enums/guide_step.h"

namespace merrodale {

class Archive;

/// The saved tutorial, one for both maps: which steps have been shown, and the flags that say which chains of steps
/// have become possible. A flag only ever goes from false to true.
struct GuideData {
    GuideData() { AddLocalHaveNotGuide(); }

    OrderedMap<GUIDE_STEP, bool> GuideSteps;
    int ZoneWeedPickerWorkFinishedCount = 0;  // harvests delivered from the first field

    bool CanGuideMachine0 = false;
    bool CanShowMenuMain = false;
    bool CanGuideMachineClip = false;
    bool CanGuideMachineBagging2 = false;
    bool CanGuidePlanter = false;
    bool CanGuideVip = false;
    bool CanGuideMachineBagging = false;
    bool CanGuideOrder0 = false;
    bool CanGuideOrder2 = false;
    bool CanGuideManager0 = false;
    bool CanGuideRebuild0 = false;
    bool CanGuideFestival0 = false;
    bool CanGuideFestival4 = false;
    bool CanGuideTips = false;
    bool CanGuideVehicleA = false;
    bool CanGuideVehicleJ = false;
    bool CanGuideVehicleK = false;

    bool IsPlanter2Finish = false;
    bool IsVip1Finish = false;
    bool IsGuideMachineBagging1Finish = false;
    bool IsFirstNormalOrderShow = false;
    bool IsFirstFestivalOrderShow = false;
    bool IsCouldShowSmallTown = false;
    bool IsEnterSmallTown = false;

    /// Whether the step has been shown. A step without an entry counts as shown, so it never holds anything back.
    bool IsUnlocked(GUIDE_STEP step) const;
    /// Adds every step that a loaded record lacks, as not shown.
    void AddLocalHaveNotGuide();

    void Serialize(Archive& archive);
};

}  // namespace merrodale
