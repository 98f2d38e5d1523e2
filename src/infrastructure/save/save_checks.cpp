/*
 * Compares levels, counts and indexes read from a save with the sizes of the config tables they
 * belong to, and throws at the first that does not fit. The hub runs both entry points after
 * reading its records and before it acts on them, so a bad file can still be turned down in favour
 * of another. CheckMapRecords looks at whichever map's records the hub it is given holds. Nothing
 * is changed here, neither the records nor the tables.
 */
#include "infrastructure/save/save_checks.h"

#include <string>

#include "engine/core/json.h"
#include "factory/fields/training_data_so.h"
#include "factory/machines/machine_data.h"
#include "factory/machines/machine_data_so.h"
#include "factory/vehicles/vehicle_data.h"
#include "factory/vehicles/vehicle_data_so.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/saved_range.h"
#include "infrastructure/save/storage_data_so.h"
#include "infrastructure/save/training.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_data_so.h"
#include "modes/small_town/small_town_data.h"
#include "progression/rebuild/rebuild_factory_data_so.h"

namespace merrodale {

namespace {

// The bound for counts that have no table, taken from the range that the archive uses for counts.
constexpr auto kMostOfAnything = static_cast<std::int64_t>(kSavedCount.high);

// Both ends are allowed. The caller builds the field name, with the type in it where a record
// holds several entries, so that the error tells which one is wrong.
void RequireWithin(const std::string& field, std::int64_t value, std::int64_t low, std::int64_t high) {
    if (value >= low && value <= high) return;
    throw JsonError(fmt::format("{} is {}, outside {} to {}", field, value, low, high));
}

void CheckTraining(const Training& training, const TrainingDataSo& table) {
    // Levels count from 1, so a table of 5 rows allows 1 to 5, and both 0 and 6 are refused.
    RequireWithin("CollectionIncomeLevel", training.CollectionIncomeLevel, 1,
                  std::ssize(table.CollectionLevelUpCoinCosts));
    RequireWithin("PlantationIncomeLevel", training.PlantationIncomeLevel, 1,
                  std::ssize(table.PlantationLevelUpCoinCosts));
    RequireWithin("CollectionToolLevel", training.CollectionToolLevel, 1,
                  std::ssize(table.CollectionToolTimeCostObjects));
    // Hire counts start from 0 instead: with 4 rows, 0 to 4 pass, and 4 means that no row is left.
    RequireWithin("CollectionHireCount", training.CollectionHireCount, 0,
                  std::ssize(table.CollectionIncrCountCoinCosts));
    RequireWithin("PlantationHireCount", training.PlantationHireCount, 0,
                  std::ssize(table.PlantationIncrCountCoinCosts));
}

void CheckMachines(const MachineData& machines, const MachineDataSo& table) {
    for (const auto& [type, machine] : machines.MachineStates) {
        // The limit comes from the machine's own row, so two machines may have different highest
        // levels.
        RequireWithin(EnumName(type) + "/SpeedLevel", machine->SpeedLevel, 1, std::ssize(table.At(type).Durations));
    }
}

void CheckVehicles(const VehicleData& vehicles, const VehicleDataSo& table) {
    for (const auto& [type, vehicle] : vehicles.VehicleStates) {
        // Unlike machines, vehicles of all types share one limit for the level and one for the
        // quantity.
        RequireWithin(EnumName(type) + "/Level", vehicle->Level, 1, std::ssize(table.VehicleSpeeds));
        RequireWithin(EnumName(type) + "/Quantity", vehicle->Quantity, 0, std::ssize(table.VehicleQuantityLevelPrices));
    }
}

void CheckFestival(const FestivalData& festival, const FestivalDataSo& table) {
    for (const auto& [type, level] : festival.FestivalLevelDic) {
        RequireWithin("FestivalLevelDic/" + EnumName(type), level, 1, std::ssize(table.FestivalDataBlueprintObject));
    }
    for (const auto& [type, slots] : festival.Chips) {
        for (const auto& [slot, count] : slots) {
            // A slot is an index, so the number of slots itself is already outside.
            RequireWithin("Chips/" + EnumName(type) + "/slot", slot, 0, FestivalData::kClipSlots - 1);
            RequireWithin("Chips/" + EnumName(type) + "/count", count, 0, kMostOfAnything);
        }
    }
    constexpr int kStages = FestivalContentOrderObject::kStageCount;
    for (const auto& order : festival.FestivalContentOrderObjects) {
        RequireWithin("Type", ToInt(order->FestivalOrderObject.Type), 0, CommonType::MAX_FESTIVAL - 1);
        // Low and high are the same, so only this exact length passes. The stage indexes below are
        // checked against the same constant, and so fit the list.
        RequireWithin("StageRequired/length", std::ssize(order->FestivalOrderObject.StageRequired), kStages, kStages);
        // -1 is allowed here, one below the first stage index, but not for TargetStage.
        RequireWithin("CurrentStage", order->CurrentStage, -1, kStages - 1);
        // Past the last stage only once the order is complete: until then it is the stage to build next.
        const bool isDone = order->IsCompleted && !order->IsBuilt;
        // With 4 stages, for example, a TargetStage of 4 passes only while the order is complete
        // and not yet built; otherwise 3 is the highest.
        RequireWithin("TargetStage", order->TargetStage, 0, isDone ? kStages : kStages - 1);
    }
}

}  // namespace

void CheckGlobalRecords(const StorageDataSo& hub, const GlobalConfigDataManager& config) {
    RequireWithin("rvCount", hub.rvCount, 0, kMostOfAnything);
    // The level may equal the number of rows, because ResetUserData reads the row at RebuildLevel
    // - 1.
    RequireWithin("RebuildLevel", hub.GameData->RebuildLevel, 0,
                  std::ssize(config.GetRebuildFactoryDataSo().RebuildFactoryDataObjects));
    for (const SMALL_TOWN_TYPES type : hub.SmallTownData->OpenSmallTownTypes) {
        RequireWithin("OpenSmallTownTypes", ToInt(type), 0, CommonType::MAX_FESTIVAL - 1);
    }
    for (const auto& [type, building] : hub.SmallTownData->SmallTownBuildStateObjects) {
        // Town levels may be 0, where training, machine and vehicle levels begin at 1.
        RequireWithin(EnumName(type) + "/Level", building->Level, 0, kMaxSmallTownLevel);
    }
    for (const auto& [type, administrator] : hub.SmallTownData->AdministratorStates) {
        RequireWithin(EnumName(type) + "/Level", administrator->Level, 0, kMaxSmallTownLevel);
    }
}

void CheckMapRecords(const StorageDataSo& hub, const GlobalConfigDataManager& config) {
    // The pointers are followed without a test, so the hub must have its map records in place, as
    // UseMapDefaults leaves them before reading.
    CheckTraining(*hub.Training, config.GetTrainingDataSo());
    CheckMachines(*hub.MachineData, config.GetMachineDataSo());
    CheckVehicles(*hub.VehicleData, config.GetVehicleDataSo());
    CheckFestival(*hub.FestivalData, config.GetFestivalDataSo());
}

}  // namespace merrodale
