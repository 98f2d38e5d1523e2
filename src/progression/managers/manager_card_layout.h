#pragma once

#include "ui/kit/element.h"

namespace merrodale {

class Rules;

// The two shapes of a manager's card. Each carries a ManagerContentItem, which is still to be initialised.

/// Upright, for a grid or a reward.
kit::Element ManagerCard(Rules& rules);
/// A strip across a page.
kit::Element ManagerStrip(Rules& rules);

}  // namespace merrodale
