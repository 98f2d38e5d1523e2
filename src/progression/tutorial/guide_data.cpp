/*
 * Answers whether a step has been shown, and carries the tutorial's record through an archive,
 * completing it after a read.
 */
#include "progression/tutorial/guide_data.h"

#include "infrastructure/save/saved_range.h"

namespace merrodale {

bool GuideData::IsUnlocked(GUIDE_STEP step) const {
    return !GuideSteps.Contains(step) || GuideSteps.At(step);
}

void GuideData::AddLocalHaveNotGuide() {
    for (const GUIDE_STEP step : EnumValues<GUIDE_STEP>()) {
        // Only absent steps are written, so one already stored as true stays shown and a second
        // call changes nothing.
        if (!GuideSteps.Contains(step)) {
            GuideSteps.Set(step, false);
        }
    }
}

void GuideData::Serialize(Archive& archive) {
    ARCHIVE(archive, GuideSteps);
    ARCHIVE(archive, CanGuideMachine0, CanShowMenuMain, CanGuideMachineClip, CanGuideMachineBagging2, CanGuidePlanter,
            CanGuideVip, CanGuideMachineBagging, CanGuideOrder0, CanGuideOrder2);
    ARCHIVE(archive, CanGuideManager0, CanGuideRebuild0, CanGuideFestival0, CanGuideFestival4, CanGuideTips,
            CanGuideVehicleA, CanGuideVehicleJ, CanGuideVehicleK);
    ARCHIVE(archive, IsPlanter2Finish, IsVip1Finish, IsGuideMachineBagging1Finish, IsFirstNormalOrderShow,
            IsFirstFestivalOrderShow, IsCouldShowSmallTown, IsEnterSmallTown);
    ARCHIVE_WITHIN(archive, kSavedCount, ZoneWeedPickerWorkFinishedCount);
    // Comes after GuideSteps is read: a step left without an entry would count as shown in
    // IsUnlocked.
    if (archive.IsReading()) AddLocalHaveNotGuide();
}

}  // namespace merrodale
