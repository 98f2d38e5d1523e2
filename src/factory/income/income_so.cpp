/*
 * Sums the rates that the machine and field worker tables give for their current levels, and keeps
 * no total of its own, so each call reflects the state at that moment. The town's own rate is
 * passed through from the global data.
 */
#include "factory/income/income_so.h"

#include "factory/fields/zone_weed_picker_train_so.h"
#include "factory/fields/zone_weed_planter_train_so.h"
#include "factory/machines/machine_data.h"
#include "factory/machines/machine_level_up_so.h"
#include "factory/machines/machine_tables.h"
#include "infrastructure/global_data_manager.h"

namespace merrodale {

IncomeSo::IncomeSo(const GlobalDataManager& globalData, const MachineLevelUpSo& machineLevelUpSo,
                   const ZoneWeedPickerTrainSo& zoneWeedPickerTrainSo,
                   const ZoneWeedPlanterTrainSo& zoneWeedPlanterTrainSo)
    : globalData(globalData),
      machineLevelUpSo(machineLevelUpSo),
      zoneWeedPickerTrainSo(zoneWeedPickerTrainSo),
      zoneWeedPlanterTrainSo(zoneWeedPlanterTrainSo) {}

double IncomeSo::GetCurrentTotalIncomePerSecond() const {
    // The town's effect scales the whole sum: machines at 10, workers at 3 and 2 and an effect of
    // 1.5 give 22.5.
    return (GetCurrentTotalMachineIncomePerSecond() + zoneWeedPickerTrainSo.GetCurrentLevelIncomePreSecond() +
            zoneWeedPlanterTrainSo.GetCurrentLevelIncomePreSecond()) *
           globalData.GetSmallTownFactoryIncomeEffect();
}

double IncomeSo::GetCurrentTotalMachineIncomePerSecond() const {
    double total = 0;
    for (const MACHINE_TYPE type : CommonType::MACHINE_TYPES) {
        // An unbuilt machine has a saved state too, at level 1, so it must be skipped here.
        if (globalData.StorageDataSo.MachineData->At(type).IsBuilt)
            total += machineLevelUpSo.GetCurrentIncomePerSecondByType(type);
    }
    return total;
}

double IncomeSo::GetCurrentTotalSmallTownIncomePerSecond() const {
    return globalData.GetSmallTownIncomePerSecond();
}

}  // namespace merrodale
