/*
 * Lists what coins can buy in the factory: machines and their upgrades, workers, fields and
 * vehicles. Each entry carries the page, tab and button that buy it, its price, and the seconds
 * until it has paid for itself. A Catalogue is made for each call, reads the current rules and
 * records, and passes every candidate through Add, which drops the void ones. Coins in hand play
 * no part here, so the caller must check what it can afford.
 */
#include "playtest/investments.h"

#include <algorithm>

#include "factory/fields/zone_weed_area_data_so.h"
#include "factory/fields/zone_weed_area_manager_so.h"
#include "factory/fields/zone_weed_picker_hire_so.h"
#include "factory/fields/zone_weed_picker_tool_so.h"
#include "factory/fields/zone_weed_picker_train_so.h"
#include "factory/fields/zone_weed_planter_hire_so.h"
#include "factory/fields/zone_weed_planter_train_so.h"
#include "factory/income/income_so.h"
#include "factory/machines/machine_data.h"
#include "factory/machines/machine_data_so.h"
#include "factory/machines/machine_level_up_so.h"
#include "factory/machines/machine_so.h"
#include "factory/vehicles/vehicle_data.h"
#include "factory/vehicles/vehicle_so.h"
#include "factory/vehicles/vehicle_tables.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/rules.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale::playtest {
namespace {

/// What keeps the machines supplied has no income of its own to show, so each is taken to add a share of the whole.
constexpr double kShareOfWorker = 0.05;
constexpr double kShareOfField = 0.1;
constexpr double kShareOfVehicle = 0.01;
/// A new machine is judged by what it earns after its first, cheap levels.
constexpr int kRunningInLevel = 100;

// Good for one list only, and holds references into the rules, which must outlive it.
class Catalogue {
public:
    explicit Catalogue(Rules& rules)
        : rules(rules),
          storage(rules.Get<StorageDataSo>()),
          config(rules.Get<GlobalConfigDataManager>()),
          machines(rules.Get<MachineLevelUpSo>()),
          income(rules.Get<IncomeSo>().GetCurrentTotalIncomePerSecond()) {}

    // Callable only on a temporary, because it moves the list out and leaves nothing to ask for
    // again.
    std::vector<Investment> List() && {
        for (const auto& [type, state] : storage.MachineData->MachineStates) {
            state->IsBuilt ? AddUpgrades(type, *state) : AddSite(type);
        }
        AddWorkers();
        AddFields();
        AddVehicles();
        return std::move(list);
    }

private:
    /// A price of 0 is how the rules say that there is no more to buy.
    void Add(std::string entry, std::string tab, std::string button, double price, double gain) {
        // The gain is in coins per second, so a price of 600 with a gain of 3 pays back in 200 s.
        // Testing the gain as well keeps out division by zero and negative paybacks, which would
        // otherwise sort as the best buys.
        if (price > 0 && gain > 0)
            list.push_back({std::move(entry), std::move(tab), std::move(button), price, price / gain});
    }

    void AddSite(MACHINE_TYPE type) {
        if (!rules.Get<MachineSo>().CanBuild(type).first) return;
        // Sets the income at the running-in level against the building price alone; the cost of
        // the levels up to there is not counted.
        Add("Machines", "MachinesTab", EnumName(type) + "/Build", config.GetMachineDataSo().At(type).UnlockPrice,
            machines.GetIncomePerSecondByType(type, kRunningInLevel, 1));
    }

    void AddUpgrades(MACHINE_TYPE type, const MachineStateObject& state) {
        // The increase over what the machine earns now, not its whole income at that level.
        const auto gainAt = [&](int level, int speedLevel) {
            return machines.GetIncomePerSecondByType(type, level, speedLevel) -
                   machines.GetCurrentIncomePerSecondByType(type);
        };

        // A level is worth more when it is a step towards the next bonus.
        const int nextBonus = *std::ranges::upper_bound(config.GetMachineDataSo().LevelInterval, state.Level);
        const double price = machines.GetCurrentMachineLevelUpCostByType(type);
        double spent = 0;
        double gainPerCoin = 0;
        // Finds the best gain per coin over any run of levels up to the bonus, at most 100 ahead.
        // Say that level 23 has its bonus at 25, and two levels cost 10 each. The first adds 1,
        // which is 0.1 a coin; both add 12 for 20 coins, which is 0.6. The second figure is kept.
        for (int level = state.Level; level < std::min(nextBonus, state.Level + 100); ++level) {
            spent += machines.GetMachineLevelUpCostByType(type, level);
            gainPerCoin = std::max(gainPerCoin, gainAt(level + 1, state.SpeedLevel) / spent);
        }
        // Multiplying by the price turns the rate back into a gain, which Add divides out again.
        // At 0.6 a coin the payback is 1/0.6, about 1.7 s, though one level alone would need 10 s.
        Add(EnumName(type), {}, "MachineLevelUp/LevelUp", price, gainPerCoin * price);

        if (machines.IsCurrentSpeedLevelFull(type)) return;
        // The step to certain speed levels is an evolution, and has a button of its own.
        const bool evolves = std::ranges::count(MachineSo::machineEvolveLevels, state.SpeedLevel + 1) > 0;
        Add(EnumName(type), {}, evolves ? "Evolve" : "SpeedLevelUp",
            machines.GetCurrentMachineSpeedLevelUpCostByType(type), gainAt(state.Level, state.SpeedLevel + 1));
    }

    void AddWorkers() {
        const auto add = [this](const char* button, double price, double gain) {
            Add("Fields", "WorkersTab", button, price, gain);
        };
        const auto& pickers = rules.Get<ZoneWeedPickerTrainSo>();
        const auto& planters = rules.Get<ZoneWeedPlanterTrainSo>();
        // With an income of 1000 a second this counts as a gain of 50, so a cost of 10000 pays
        // back in 200 s.
        add("HirePicker", rules.Get<ZoneWeedPickerHireSo>().GetCurrentHireCost(), income * kShareOfWorker);
        add("HirePlanter", rules.Get<ZoneWeedPlanterHireSo>().GetCurrentHireCost(), income * kShareOfWorker);
        add("UpgradeTool", rules.Get<ZoneWeedPickerToolSo>().GetCurrentLevelCost(), income * kShareOfWorker);
        // For training the rules do give an income, so twice that figure is used in place of a
        // share.
        add("TrainPicker", pickers.GetCurrentLevelUpCost(), 2 * pickers.GetCurrentLevelIncomePreSecond());
        add("TrainPlanter", planters.GetCurrentLevelUpCost(), 2 * planters.GetCurrentLevelIncomePreSecond());
    }

    void AddFields() {
        for (const ZONE_WEED_AREA_TYPE area : EnumValues<ZONE_WEED_AREA_TYPE>()) {
            if (!rules.Get<ZoneWeedAreaManagerSo>().IsLocked(area)) continue;
            // Returns at the first locked field, so later ones are not offered until it has been
            // unlocked.
            return Add("Fields", "FieldsTab", EnumName(area) + "/Unlock",
                       config.GetZoneWeedAreaDataSo().UnlockPrices.at(ToInt(area)), income * kShareOfField);
        }
    }

    void AddVehicles() {
        const auto& vehicles = rules.Get<VehicleSo>();
        for (const auto& [type, state] : storage.VehicleData->VehicleStates) {
            // A vehicle that waits for a manager, is at its top level or serves no built machine
            // is left out.
            if (state->NeedManager || vehicles.IsLevelFull(type) || !IsInUse(type)) continue;
            Add("Machines", "VehiclesTab", EnumName(type) + "/LevelUp", vehicles.GetCurrentLevelUpCost(type),
                income * kShareOfVehicle);
        }
        // The number owned is also the index of the next price: with 2 owned, entry 2 is the price
        // of the third. When the number reaches the length of the list there is no more to buy.
        const std::size_t forklifts = storage.VehicleData->At(VEHICLE_TYPE::VEHICLE_A).Quantity;
        if (forklifts >= vehicles.VehicleQuantityLevelPrices().size()) return;
        // The first one is valued at the whole income, ten times as much as a later one. At an
        // income of 100, a price of 5000 pays back in 50 s for the first and in 500 s after that.
        Add("Machines", "VehiclesTab", "VEHICLE_A/BuyVehicle", vehicles.VehicleQuantityLevelPrices()[forklifts],
            income * (forklifts == 0 ? 1 : kShareOfField));
    }

    bool IsInUse(VEHICLE_TYPE type) const {
        const auto& served = CommonType::VEHICLE_SHOW_MAP(type);
        // A vehicle with no machines listed counts as in use; otherwise one built machine among
        // them is enough.
        return served.empty() || std::ranges::any_of(served, [this](MACHINE_TYPE machine) {
                   return storage.MachineData->At(machine).IsBuilt;
               });
    }

    Rules& rules;
    const StorageDataSo& storage;
    const GlobalConfigDataManager& config;
    const MachineLevelUpSo& machines;
    // Read once, so that all shares in a list are taken of the same figure.
    const double income;
    std::vector<Investment> list;
};

}  // namespace

std::vector<Investment> ListInvestments(Rules& rules) {
    return Catalogue(rules).List();
}

}  // namespace merrodale::playtest
