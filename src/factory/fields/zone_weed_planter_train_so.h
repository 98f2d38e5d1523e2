#pragma once

#include "factory/fields/worker_upgrade.h"

namespace merrodale {

/// Trains the planters. Their income per second takes no account of the speed boost.
class ZoneWeedPlanterTrainSo : public WorkerTraining {
public:
    explicit ZoneWeedPlanterTrainSo(Services services);

private:
    float SecondsPerJob() const override;
};

}  // namespace merrodale
