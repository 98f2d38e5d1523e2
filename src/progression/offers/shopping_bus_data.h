#pragma once

#include "progression/offers/base_ad_spot_data.h"

namespace merrodale {

/// The saved advert spot of the shopping bus.
struct ShoppingBusData : BaseAdSpotData {};

}  // namespace merrodale
