#pragma once

#include "ui/kit/element.h"

namespace merrodale {

class Rules;
class StaffCard;

// The two shapes of a card. Each carries the StaffCard that `addCard` adds to its node, still to be initialised.

using AddStaffCard = std::function<StaffCard&(Node&)>;

/// Upright, for a grid or a reward.
kit::Element UprightStaffCard(AddStaffCard addCard);
/// A strip across a page.
kit::Element StaffStrip(AddStaffCard addCard);

/// The same, with a ManagerContentItem.
kit::Element ManagerCard(Rules& rules);
kit::Element ManagerStrip(Rules& rules);

}  // namespace merrodale
