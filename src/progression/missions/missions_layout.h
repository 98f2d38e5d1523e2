#pragma once

#include "ui/kit/element.h"

namespace merrodale {

class Rules;

void BuildTaskSystem(Node& root, Rules& rules);

/// The main menu's chip. Tapping it collects a finished mission, and otherwise opens the mission page.
kit::Element MissionChip(Rules& rules);
/// A row of Daru Direv's chips, one for each open mission.
kit::Element WestWorldMissionChips(Rules& rules);

}  // namespace merrodale
