#pragma once

#include "progression/offers/offer_page.h"

namespace merrodale {

class Text;

/// Festival materials, diamonds and a box, for money.
class MaterialOffer : public OfferPage {
public:
    using OfferPage::OfferPage;

    void OnEnable() override { OnInterval(); }
    void OnInterval();
    void OnSendReward();
    void OnBought();

    Text* textDiamonds = nullptr;
    Text* textPrice = nullptr;
};

}  // namespace merrodale
