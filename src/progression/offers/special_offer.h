#pragma once

#include "progression/offers/offer_page.h"

namespace merrodale {

class Text;

/// Coins, diamonds and half an hour without adverts, for money. Once bought, the page counts that half hour down.
class SpecialOffer : public OfferPage {
public:
    using OfferPage::OfferPage;

    void OnEnable() override { OnInterval(); }
    void OnInterval();
    void OnSendReward();
    void OnBought();

    Text* textCoins = nullptr;
    Text* textDiamonds = nullptr;
    Text* textPrice = nullptr;
    Text* textPriceNonDiscount = nullptr;
    Text* textTip = nullptr;
    Text* textCountDownTitle = nullptr;
};

}  // namespace merrodale
