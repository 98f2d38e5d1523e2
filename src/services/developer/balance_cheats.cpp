/*
 * Changes the saved balances for the cheat panels and announces each change. Every handler here
 * ends in SetBalance, which checks for a debug build, caps the amount, writes it and then raises
 * the channel, so listeners read the new value.
 */
#include "services/developer/balance_cheats.h"

#include <algorithm>
#include <limits>

#include "infrastructure/debug_build.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {
namespace {

// The two town balances grow by this fixed step instead of doubling: 0, 20, 40.
constexpr double kTownStep = 20;

}  // namespace

BalanceCheats::BalanceCheats(const DebugBuild& debugBuild, StorageDataSo& storage, Channel<>& balanceUpdatedSE)
    : storage(storage), debugBuild(debugBuild), balanceUpdatedSE(balanceUpdatedSE) {}

void BalanceCheats::OnCreate() {
    SetEnabled(MayCheat());
}

void BalanceCheats::OnIncrCoinBalance() {
    Double(*storage.CoinBalance);
}

void BalanceCheats::OnIncrDiamondBalance() {
    Double(*storage.DiamondBalance);
}

void BalanceCheats::OnIncrADTicketBalance() {
    Double(*storage.ADTicketBalance);
}

void BalanceCheats::OnIncrHireCardBalance() {
    Double(*storage.HireCardBalance);
}

void BalanceCheats::OnIncrBuildingCardBalance() {
    Double(*storage.BuildingCardBalance);
}

void BalanceCheats::OnIncrSmallTownBuildEmpiricalBalance() {
    SetBalance(*storage.SmallTownBuildEmpiricalBalance, storage.SmallTownBuildEmpiricalBalance->Amount + kTownStep);
}

void BalanceCheats::OnIncrSmallTownBalance() {
    SetBalance(*storage.SmallTownBalance, storage.SmallTownBalance->Amount + kTownStep);
}

bool BalanceCheats::MayCheat() const {
    // Asked afresh at each press, whereas OnCreate uses the answer once to enable the component.
    return debugBuild.isOn;
}

void BalanceCheats::SetBalance(BaseAmount& balance, double amount) {
    // The handlers that go through here need no check of their own.
    if (!MayCheat()) return;
    balance.Amount = std::min(amount, std::numeric_limits<double>::max());  // The save file cannot hold infinity.
    balanceUpdatedSE.Raise();
}

void BalanceCheats::Double(BaseAmount& balance) {
    // Doubling would leave zero at zero, so it starts from 1: 0, 1, 2, 4.
    SetBalance(balance, balance.Amount == 0 ? 1 : balance.Amount * 2);
}

}  // namespace merrodale
