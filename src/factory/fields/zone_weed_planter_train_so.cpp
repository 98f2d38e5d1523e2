/*
 * Binds the general worker training to the planters' level, prices and pay by handing the base
 * pointers to members.
 */
#include "factory/fields/zone_weed_planter_train_so.h"

#include "factory/fields/training_data_so.h"
#include "infrastructure/save/training.h"

namespace merrodale {

ZoneWeedPlanterTrainSo::ZoneWeedPlanterTrainSo(Services services)
    : WorkerTraining(services, {.level = &Training::PlantationIncomeLevel,
                                .prices = &TrainingDataSo::PlantationLevelUpCoinCosts,
                                .untrainedPay = &TrainingDataSo::PlantationWeedPriceInit,
                                .payFactors = &TrainingDataSo::PlantationIncomeCoefficients,
                                .eventName = "planter_train"}) {}

float ZoneWeedPlanterTrainSo::SecondsPerJob() const {
    // A fixed time from the table, whereas ZoneWeedPlanter times its jobs by
    // CommonType::WEED_PLANTER_WORK_DURATION.
    return Table().PlantationWeedCostTimeInit;
}

}  // namespace merrodale
