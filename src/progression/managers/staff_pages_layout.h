#pragma once

#include "progression/managers/staff_exchange.h"
#include "ui/kit/element.h"

// What the managers' pages and the administrators' have in common.

namespace merrodale {

class Rules;
class StaffLevelUp;

/// The figure in its spotlight.
kit::Element StaffStage(StaffLevelUp& page);
/// Builds into the page's node. `effect` goes between the level and the price.
void BuildStaffLevelUp(StaffLevelUp& page, kit::Tone tone, const kit::Element& stage, const kit::Element& effect);

StaffExchange::Links StaffExchangeLinks(Rules& rules);
void BuildStaffExchange(StaffExchange& page, Rules& rules, const char* shopLabel);

}  // namespace merrodale
