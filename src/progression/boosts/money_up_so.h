#pragma once

namespace merrodale {

class Clock;
class StorageDataSo;
struct DebugBuild;
struct MoneyUpData;

/// The rules of the boost that adverts feed, and of the chest that every third one earns. Times are in seconds; a debug
/// build shortens them.
class MoneyUpSo {
public:
    static constexpr int kAdvertsPerChest = 3;

    MoneyUpSo(StorageDataSo& storage, const Clock& clock, const DebugBuild& debugBuild)
        : storage(storage), clock(clock), debugBuild(debugBuild) {}
    virtual ~MoneyUpSo() = default;

    int MoneyUpAddOnceTime() const;
    int MoneyUpLimitedTime() const;
    int MoneyUpCanClaimBoxTime() const;

    /// The current map's record.
    virtual MoneyUpData& Data() const;
    /// Whether enough adverts have been watched; the chest may still be resting.
    bool CanClaimBoxReward() const;

    /// One watched advert.
    void AddMoneyUpDuration();
    /// The chest was claimed: its marks are cleared and its rest begins.
    void SendPremiumChest();

protected:
    StorageDataSo& storage;

private:
    const Clock& clock;
    const DebugBuild& debugBuild;
};

}  // namespace merrodale
