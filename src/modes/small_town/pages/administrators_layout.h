#pragma once

#include "ui/kit/element.h"

namespace merrodale {

class Rules;

/// An administrator's card, upright or as a strip. Each carries a SmallTownAdministratorContentItem, still to be
/// initialised.
kit::Element AdministratorCard(Rules& rules);
kit::Element AdministratorStrip(Rules& rules);

}  // namespace merrodale
