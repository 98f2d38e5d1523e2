#pragma once

#include "factory/fields/worker_upgrade.h"
#include "infrastructure/channels/guide_channel.h"

namespace merrodale {

/// Hires pickers. The third moves the tutorial on.
class ZoneWeedPickerHireSo : public WorkerHire {
public:
    ZoneWeedPickerHireSo(Services services, GuideSE& guideSE);

    void Hire();

private:
    GuideSE& guideSE;
};

}  // namespace merrodale
