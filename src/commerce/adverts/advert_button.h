#pragma once

#include <functional>

#include "commerce/adverts/button_ad_ticket.h"
#include "ui/kit/element.h"

namespace merrodale {

class Rules;

/// A ButtonAdTicket with its four faces: `AdvertButton(rules, [&page] { page.OnDouble(); }).Into(page.buttonAdTicket)`.
/// The page labels it through `OnRefresh`.
kit::Element AdvertButton(Rules& rules, std::function<void()> onReward);

}  // namespace merrodale
