#pragma once

#include "factory/figures/zone_role.h"

namespace merrodale {

/// Someone who works on the festival grounds, and goes between fixed points as a manager does, but takes no taps.
class FestivalWaiterRole : public ZoneRole {
public:
    using ZoneRole::ZoneRole;

    /// A new child of `parent`, to which the path is local.
    static FestivalWaiterRole& AddTo(Node& parent, const std::string& model, std::vector<Vec3> path,
                                     std::vector<std::string> actions);
};

}  // namespace merrodale
