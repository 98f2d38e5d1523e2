#pragma once

#include <functional>
#include <string>

#include "ui/kit/element.h"

namespace merrodale {

class Rules;

struct CoinButtonLook {
    std::string label;      // a text key
    std::string icon = {};  // makes it the tall button of a machine's sheet
    kit::Tone tone = kit::kGreen;
    std::string completedLabel = "price_completed";
    bool repeats = false;  // while it is held
};

/// Carries a ButtonCoinPurchase.
kit::Element CoinButton(Rules& rules, CoinButtonLook look, std::function<void()> buy);
/// Carries a ButtonDiamond.
kit::Element DiamondButton(Rules& rules, std::function<void()> whenPaid);

}  // namespace merrodale
