#pragma once

#include "engine/core/channel.h"
#include "engine/scene/component.h"

namespace merrodale {

class StorageDataSo;
struct BaseAmount;
struct DebugBuild;

/// What both cheat panels can do. They write straight into the saved records, past every cap and count. Outside a
/// debug build a panel is disabled, and none of its handlers does anything.
class BalanceCheats : public Component {
public:
    BalanceCheats(const DebugBuild& debugBuild, StorageDataSo& storage, Channel<>& balanceUpdatedSE);

    void OnCreate() override;

    /// Nothing becomes 1, and anything else doubles.
    void OnIncrCoinBalance();
    void OnIncrDiamondBalance();
    void OnIncrADTicketBalance();
    void OnIncrHireCardBalance();
    void OnIncrBuildingCardBalance();

    void OnIncrSmallTownBuildEmpiricalBalance();
    void OnIncrSmallTownBalance();

protected:
    bool MayCheat() const;
    void SetBalance(BaseAmount& balance, double amount);

    StorageDataSo& storage;

private:
    void Double(BaseAmount& balance);

    const DebugBuild& debugBuild;
    Channel<>& balanceUpdatedSE;
};

}  // namespace merrodale
