#pragma once

#include "modes/west_world/west_world_start.h"
#include "services/developer/balance_cheats.h"

namespace merrodale {

/// The short cheat panel: the balances, and Daru Direv's calendar.
class GameTest : public BalanceCheats {
public:
    GameTest(const DebugBuild& debugBuild, StorageDataSo& storage, WestWorldStart& westWorldStart,
             Channel<>& balanceUpdatedSE)
        : BalanceCheats(debugBuild, storage, balanceUpdatedSE), westWorldStart(westWorldStart) {}

    /// Brings the whole cycle forward by a day, until the game is next started.
    void ChangeWestWorldStartDay() {
        if (MayCheat()) westWorldStart.TestChangeWestWorldStartTime();
    }

private:
    WestWorldStart& westWorldStart;
};

}  // namespace merrodale
