#pragma once

#include "factory/fields/worker_upgrade.h"

namespace merrodale {

class ZoneWeedPickerToolSo;

/// Trains the pickers. A better tool raises their income per second, but not their pay per harvest.
class ZoneWeedPickerTrainSo : public WorkerTraining {
public:
    ZoneWeedPickerTrainSo(Services services, const ZoneWeedPickerToolSo& zoneWeedPickerToolSo);

private:
    float SecondsPerJob() const override;

    const ZoneWeedPickerToolSo& zoneWeedPickerToolSo;
};

}  // namespace merrodale
