/*
 * Sells hires and training levels for coins. Both kinds of upgrade reach their count, prices and
 * pay through member pointers, so the same code serves different workers. The purchase itself goes
 * through `TryBuy`, which writes straight into the Training record and knows nothing of caps, so
 * its callers test those first.
 */
#include "factory/fields/worker_upgrade.h"

#include "factory/fields/training_data_so.h"
#include "factory/income/income_factors.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/training.h"

namespace merrodale {

Training& WorkerUpgrade::Record() const {
    return *services.globalData.StorageDataSo.Training;
}

const TrainingDataSo& WorkerUpgrade::Table() const {
    return services.config.GetTrainingDataSo();
}

bool WorkerUpgrade::TryBuy(double price, int& number, std::string_view eventName) {
    // Nothing may change before the coins are gone. `number` refers into the record, so listeners
    // to the channel below already find the new value there.
    if (!services.globalData.StorageDataSo.CoinBalance->TryDecrAmount(price)) return false;
    ++number;
    services.balanceUpdatedSE.Raise();
    services.eventLog.EventLog(std::string(eventName));
    return true;
}

WorkerHire::WorkerHire(Services services, int Training::*count, std::vector<double> TrainingDataSo::*prices)
    : WorkerUpgrade(services), count(count), prices(prices) {}

bool WorkerHire::IsHireFull() const {
    return Record().*count >= std::ssize(Table().*prices);
}

double WorkerHire::GetCurrentHireCost() const {
    // With two workers hired, entry 2 is the price of the third.
    return IsHireFull() ? 0 : (Table().*prices).at(Record().*count);
}

bool WorkerHire::TryHire(std::string_view eventName) {
    if (IsHireFull() || !TryBuy(GetCurrentHireCost(), Record().*count, eventName)) return false;
    services.zoneWeedUpdatedSE.Raise();
    services.taskIncrSe.Raise({"hire_worker"});
    return true;
}

bool WorkerTraining::IsLevelFull() const {
    return Record().*course.level >= std::ssize(Table().*course.prices);
}

double WorkerTraining::GetCurrentLevelUpCost() const {
    // Levels count from 1, so level 1 reads entry 0.
    return IsLevelFull() ? 0 : (Table().*course.prices).at(Record().*course.level - 1);
}

void WorkerTraining::LevelUp() {
    if (!IsLevelFull()) TryBuy(GetCurrentLevelUpCost(), Record().*course.level, course.eventName);
}

// Level 3 applies factors 0 and 1: a pay of 10 with factors 2 and 1.5 makes 30 a job, or 2.5 a
// second if a job takes 12, before the income factors. Level 1 skips the loop.
double WorkerTraining::GetCurrentLevelIncomePreSecond() const {
    double pay = Table().*course.untrainedPay;
    for (int level = 1; level < Record().*course.level; ++level) {
        pay *= (Table().*course.payFactors).at(level - 1);
    }
    const IncomeFactors factors(services.globalData, services.config);
    return factors.research * (pay / static_cast<double>(SecondsPerJob())) * factors.rebuild * factors.moneyUp;
}

}  // namespace merrodale
