/*
 * Binds the general worker training to the pickers' level, prices and pay by handing the base
 * pointers to members. The time of a job comes from the tool, which is held by reference and so
 * must outlive this object.
 */
#include "factory/fields/zone_weed_picker_train_so.h"

#include "factory/fields/training_data_so.h"
#include "factory/fields/zone_weed_picker_tool_so.h"
#include "infrastructure/save/training.h"

namespace merrodale {

ZoneWeedPickerTrainSo::ZoneWeedPickerTrainSo(Services services, const ZoneWeedPickerToolSo& zoneWeedPickerToolSo)
    : WorkerTraining(services, {.level = &Training::CollectionIncomeLevel,
                                .prices = &TrainingDataSo::CollectionLevelUpCoinCosts,
                                .untrainedPay = &TrainingDataSo::CollectionWeedPriceInit,
                                .payFactors = &TrainingDataSo::CollectionIncomeCoefficients,
                                .eventName = "harvester_train"}),
      zoneWeedPickerToolSo(zoneWeedPickerToolSo) {}

float ZoneWeedPickerTrainSo::SecondsPerJob() const {
    // Asked afresh at each call, so a new tool level or a speed boost shows in the result at once.
    return zoneWeedPickerToolSo.GetCurrentProductivity();
}

}  // namespace merrodale
