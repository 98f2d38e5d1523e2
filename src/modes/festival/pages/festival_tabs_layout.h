#pragma once

#include "ui/kit/element.h"

namespace merrodale {

class Rules;

/// The contents of the festival page's first two tabs.
kit::Element FestivalOrdersTab(Rules& rules);
kit::Element FestivalBlueprintsTab(Rules& rules);

}  // namespace merrodale
