#pragma once

#include <string_view>
#include <vector>

#include "engine/core/channel.h"
#include "infrastructure/channels/task_channel.h"

namespace merrodale {

class EventLogManager;
class GlobalConfigDataManager;
class GlobalDataManager;
struct Training;
struct TrainingDataSo;

/// What the five purchases for the field workers have in common: coins buy one more of a number in the current map's
/// Training record. One that is capped or too dear changes nothing and says nothing.
class WorkerUpgrade {
public:
    struct Services {
        GlobalDataManager& globalData;
        const GlobalConfigDataManager& config;
        EventLogManager& eventLog;
        Channel<>& balanceUpdatedSE;
        Channel<>& zoneWeedUpdatedSE;
        TaskIncrSE& taskIncrSe;
    };

protected:
    explicit WorkerUpgrade(Services services) : services(services) {}

    Training& Record() const;
    const TrainingDataSo& Table() const;
    bool TryBuy(double price, int& number, std::string_view eventName);

    Services services;
};

/// Hiring one kind of worker.
class WorkerHire : public WorkerUpgrade {
public:
    bool IsHireFull() const;
    /// 0 when full.
    double GetCurrentHireCost() const;

protected:
    WorkerHire(Services services, int Training::*count, std::vector<double> TrainingDataSo::*prices);

    bool TryHire(std::string_view eventName);

private:
    int Training::*count;
    std::vector<double> TrainingDataSo::*prices;
};

/// Training one kind of worker, which raises what each of their jobs is worth.
class WorkerTraining : public WorkerUpgrade {
public:
    virtual ~WorkerTraining() = default;

    bool IsLevelFull() const;
    /// 0 when full.
    double GetCurrentLevelUpCost() const;
    void LevelUp();

    /// What one busy worker earns.
    double GetCurrentLevelIncomePreSecond() const;
    double GetCurrentLevelIncomePreMin() const { return GetCurrentLevelIncomePreSecond() * 60; }

protected:
    struct Course {
        int Training::*level;
        std::vector<double> TrainingDataSo::*prices;
        double TrainingDataSo::*untrainedPay;
        std::vector<double> TrainingDataSo::*payFactors;
        std::string_view eventName;
    };

    WorkerTraining(Services services, Course course) : WorkerUpgrade(services), course(course) {}

    virtual float SecondsPerJob() const = 0;

private:
    Course course;
};

}  // namespace merrodale
