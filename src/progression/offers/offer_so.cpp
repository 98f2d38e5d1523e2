/*
 * Grants what a delivered special or material offer brings, in answer to the product ids raised on
 * one channel. Each grant changes the saved data first and then raises the offer's own channel, so
 * that a page which listens reads the new state. Other product ids change nothing here.
 */
#include "progression/offers/offer_so.h"

#include "commerce/rewards/reward_send_so.h"
#include "engine/core/clock.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "progression/offers/offer_data.h"

namespace merrodale {

OfferSo::OfferSo(Scheduler& scheduler, const Clock& clock, GlobalDataManager& globalData, RewardSendSo& rewardSendSo,
                 Channel<std::string>& productGranted, Channel<>& balanceUpdatedSE)
    : Owner(scheduler),
      clock(clock),
      globalData(globalData),
      rewardSendSo(rewardSendSo),
      balanceUpdatedSE(balanceUpdatedSE) {
    productGranted.Subscribe(*this, [this](const std::string& productId) {
        if (productId == CommonType::PRODUCT_ID_SPECIAL_OFFER) GrantSpecialOffer();
        if (productId == CommonType::PRODUCT_ID_MATERIAL_OFFER) GrantMaterialOffer();
    });
}

void OfferSo::GrantSpecialOffer() {
    StorageDataSo& storage = globalData.StorageDataSo;
    // One end serves both the time without adverts and the offer itself, so the two run out
    // together.
    const std::int64_t end = clock.Now() + CommonType::SPECIAL_OFFER_NO_AD_DURATION;
    storage.GameData->SetAsNoAd(end, clock.Now());
    // The offer stays listed, to count the time without adverts down.
    storage.SpecialOfferData->SetAsEnd(end);
    specialOfferBought.Raise();
}

void OfferSo::GrantMaterialOffer() {
    globalData.IncrCakeBalance(kMaterialOfferCakes);
    globalData.IncrWineBalance(kMaterialOfferWines);
    // Raised once both balances have changed, so that one refresh shows the 45 cakes and the 30
    // wines.
    balanceUpdatedSE.Raise();
    globalData.StorageDataSo.MaterialOfferData->SetAsEnd(clock.Now());
    materialOfferBought.Raise();
    // The box comes last, after the page has been told to celebrate.
    rewardSendSo.OnSendReward(CommonType::REWARD_BOX_ID_SUPER);
}

}  // namespace merrodale
