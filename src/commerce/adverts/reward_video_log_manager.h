#pragma once

namespace merrodale {

class Clock;
class EventLogManager;
class StorageDataSo;

/// Counts the rewarded adverts of each calendar day, for the analytics.
class RewardVideoLogManager {
public:
    RewardVideoLogManager(StorageDataSo& storage, const Clock& clock, const EventLogManager& eventLog)
        : storage(storage), clock(clock), eventLog(eventLog) {}

    /// Starts the count again on a new day. The start-up calls it once the save has been loaded.
    void Initialize();
    /// After each advert that was watched to its end. It also counts towards the conversion events.
    void LogRvCount();

private:
    bool GetIfTheSameDate() const;

    StorageDataSo& storage;
    const Clock& clock;
    const EventLogManager& eventLog;
};

}  // namespace merrodale
