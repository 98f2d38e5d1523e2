#pragma once

#include <functional>

#include "ui/kit/element.h"

namespace merrodale {

class ColorShake;
class Rules;

/// The shelves that the shop pages are made of. They show nothing until a ShopShelves above them refreshes them.
/// `onHeading` is handed the heading's flash, for a page that scrolls to it.
using OnHeading = std::function<void(ColorShake& heading)>;

/// A scrolling column of shelves that keeps itself up to date while it is showing.
kit::Element Shelves(Rules& rules, const kit::Element& shelves);

kit::Element ShopVipBanner(Rules& rules);
kit::Element ShopBox(Rules& rules, const OnHeading& onHeading);
/// The factory manager and the market expert.
kit::Element ShopPerks(Rules& rules);
kit::Element ShopAdTicket(Rules& rules);
kit::Element ShopHireCard(Rules& rules, const OnHeading& onHeading);
kit::Element ShopDiamond(Rules& rules, const OnHeading& onHeading);
kit::Element ShopCoinTime(Rules& rules, const OnHeading& onHeading);
kit::Element WestWorldPackages(Rules& rules);

/// Everything that the town sells.
kit::Element SmallTownShelves(Rules& rules);

/// The diamond packs as plain rows, the free one without its advert or its wait. Never put it on a player's page.
kit::Element ShopOffLine(Rules& rules);

}  // namespace merrodale
