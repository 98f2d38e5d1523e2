#pragma once

#include "ui/kit/element.h"

namespace merrodale {

class Rules;

/// The column of offer buttons at the side of either map's menu, with the MenuAdSystem that runs it.
kit::Element OfferButtons(Rules& rules);

}  // namespace merrodale
