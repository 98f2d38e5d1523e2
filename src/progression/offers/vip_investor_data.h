#pragma once

#include "engine/core/named_enum.h"
#include "progression/offers/base_ad_spot_data.h"

namespace merrodale {

NAMED_ENUM(VIP_INVESTOR_TYPE, NONE, COIN, DIAMOND);

/// Walking in, waiting at the shop, leaving happy and leaving angry.
NAMED_ENUM(VIP_INVESTOR_STATUS, NONE, COMMING, WAIT, LEVEL, REFUSE_LEVEL);

/// The saved advert spot of the investor. The figure in the world follows it.
struct VipInvestorData : BaseAdSpotData {
    VIP_INVESTOR_TYPE VipInvestorType = VIP_INVESTOR_TYPE::NONE;
    VIP_INVESTOR_STATUS VipInvestorState = VIP_INVESTOR_STATUS::NONE;

    void Serialize(Archive& archive);
};

}  // namespace merrodale
