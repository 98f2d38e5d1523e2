/*
 * Sells planter hires through the base class, bound to the planters' count and prices, and checks
 * the tutorial after each hire that goes through, not just the first.
 */
#include "factory/fields/zone_weed_planter_hire_so.h"

#include "factory/fields/training_data_so.h"
#include "infrastructure/save/training.h"
#include "progression/tutorial/guide_so.h"

namespace merrodale {

ZoneWeedPlanterHireSo::ZoneWeedPlanterHireSo(Services services, GuideSo& guideSo)
    : WorkerHire(services, &Training::PlantationHireCount, &TrainingDataSo::PlantationIncrCountCoinCosts),
      guideSo(guideSo) {}

void ZoneWeedPlanterHireSo::Hire() {
    if (TryHire("planter_hire")) guideSo.CheckGuidePlanter2();
}

}  // namespace merrodale
