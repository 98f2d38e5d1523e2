/*
 * Sells picker hires and signals the tutorial at the third one. The count is compared after the
 * purchase has raised it, so the signal comes on the step from 2 to 3, and a fourth hire does not
 * repeat it.
 */
#include "factory/fields/zone_weed_picker_hire_so.h"

#include "factory/fields/training_data_so.h"
#include "infrastructure/save/training.h"

namespace merrodale {

ZoneWeedPickerHireSo::ZoneWeedPickerHireSo(Services services, GuideSE& guideSE)
    : WorkerHire(services, &Training::CollectionHireCount, &TrainingDataSo::CollectionIncrCountCoinCosts),
      guideSE(guideSE) {}

void ZoneWeedPickerHireSo::Hire() {
    constexpr int kTutorialPickers = 3;
    if (TryHire("harvester_hire") && Record().CollectionHireCount == kTutorialPickers) {
        guideSE.Raise({GUIDE_STEP::STEP_PLANTATION_2});
    }
}

}  // namespace merrodale
