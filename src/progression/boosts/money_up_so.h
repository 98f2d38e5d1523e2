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

    static int MoneyUpAddOnceTime(bool isDebugBuild) { return isDebugBuild ? 60 : 1200; }
    /// The most that the boost can have left: adverts add time up to it.
    static int MoneyUpLimitedTime(bool isDebugBuild) { return isDebugBuild ? 600 : 21600; }
    static int MoneyUpCanClaimBoxTime(bool isDebugBuild) { return isDebugBuild ? 10 : 28800; }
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
