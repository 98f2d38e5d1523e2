/*
 * Archives the investor's spot: the base fields first, then its type and state.
 */
#include "progression/offers/vip_investor_data.h"

#include "engine/core/archive.h"

namespace merrodale {

void VipInvestorData::Serialize(Archive& archive) {
    BaseAdSpotData::Serialize(archive);
    ARCHIVE(archive, VipInvestorType, VipInvestorState);
}

}  // namespace merrodale
