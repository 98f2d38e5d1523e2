#pragma once

#include "progression/offers/offer_page.h"

namespace merrodale {

class Text;

/// A gift of coins and diamonds.
class SpecialPackage : public OfferPage {
public:
    using OfferPage::OfferPage;

    void OnEnable() override { OnInterval(); }
    void OnInterval();
    void OnSendReward();

    Text* textReward = nullptr;
    int coinIcon = 0;
};

}  // namespace merrodale
