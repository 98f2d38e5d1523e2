#pragma once

#include "factory/fields/worker_upgrade.h"

namespace merrodale {

class GuideSo;

/// Hires planters. The first moves the tutorial on.
class ZoneWeedPlanterHireSo : public WorkerHire {
public:
    ZoneWeedPlanterHireSo(Services services, GuideSo& guideSo);

    void Hire();

private:
    GuideSo& guideSo;
};

}  // namespace merrodale
