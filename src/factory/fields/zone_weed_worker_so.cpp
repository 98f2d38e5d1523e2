/*
 * Turns a finished field job into coins: income per second times the seconds paid for, so 3 a
 * second over 4 seconds pays 12.
 */
#include "factory/fields/zone_weed_worker_so.h"

#include "factory/fields/worker_upgrade.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

ZoneWeedWorkerSo::ZoneWeedWorkerSo(StorageDataSo& storage, const GlobalConfigDataManager& config,
                                   const WorkerTraining& training, GameEffectManagerSE& effectSE,
                                   Channel<>& balanceUpdatedSE)
    : storage(storage), config(config), training(training), effectSE(effectSE), balanceUpdatedSE(balanceUpdatedSE) {}

void ZoneWeedWorkerSo::IncrIncome(float seconds, glm::vec3 plotPosition) {
    const double pay = training.GetCurrentLevelIncomePreSecond() * static_cast<double>(seconds);
    // The balance grows before either signal goes out, so listeners that read it see the new
    // amount.
    storage.CoinBalance->IncrAmount(pay);
    effectSE.Raise({GAME_EFFECT_TYPE::REWARD, plotPosition, config.GetCoinIcon(), pay});
    balanceUpdatedSE.Raise();
}

}  // namespace merrodale
