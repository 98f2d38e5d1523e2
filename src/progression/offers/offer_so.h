#pragma once

#include <string>

#include "engine/core/channel.h"

namespace merrodale {

class Clock;
class GlobalDataManager;
class RewardSendSo;

/// What the special and the material offer give beyond their rows of the reward table. It is granted when the store
/// delivers the product, so it arrives even if the offer's page has been closed, or the game restarted, meanwhile.
class OfferSo : public Owner {
public:
    static constexpr int kMaterialOfferCakes = 45;
    static constexpr int kMaterialOfferWines = 30;

    OfferSo(Scheduler& scheduler, const Clock& clock, GlobalDataManager& globalData, RewardSendSo& rewardSendSo,
            Channel<std::string>& productGranted, Channel<>& balanceUpdatedSE);

    /// For the offers' pages, which celebrate and close. A box that comes with the offer opens afterwards.
    Channel<> specialOfferBought;
    Channel<> materialOfferBought;

private:
    void GrantSpecialOffer();
    void GrantMaterialOffer();

    const Clock& clock;
    GlobalDataManager& globalData;
    RewardSendSo& rewardSendSo;
    Channel<>& balanceUpdatedSE;
};

}  // namespace merrodale
