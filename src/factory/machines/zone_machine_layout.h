#pragma once

#include "factory/machines/zone_machine.h"

namespace merrodale {

/// Makes `root` a machine's site: the component, its label and build notice, its sound and its manager's post.
ZoneMachine& BuildZoneMachine(Node& root, MACHINE_CATEGORY line, const FactoryPlan& plan,
                              const ZoneMachine::Needs& needs);

}  // namespace merrodale
