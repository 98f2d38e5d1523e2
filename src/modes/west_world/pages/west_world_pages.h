#pragma once

#include "ui/kit/element.h"

namespace merrodale {

class Rules;

void BuildWestWorldMenu(Node& root, Rules& rules);
void BuildWestWorldMilestoneIntro(Node& root, Rules& rules);
void BuildWestWorldMilestonePage(Node& root, Rules& rules);
void BuildPackageRewardGet(Node& root, Rules& rules);

/// The main menu's button, with its countdown.
kit::Element WestWorldEntry(Rules& rules);
/// The board at the top of Daru Direv's menu.
kit::Element MilestoneArea(Rules& rules);

}  // namespace merrodale
