#pragma once

#include <cstdint>
#include <string>

#include "progression/offers/activity_window.h"

namespace merrodale {

/// The saved window of an offer that is bought or claimed once and then ends.
struct OfferData : ActivityWindow {
    void SetAsEnd(std::int64_t timestamp) { ActivityEndTimestamp = timestamp; }
};

struct SpecialOfferData : OfferData {};

struct SpecialPackageData : OfferData {};

/// The material offer opens at most once a day.
struct MaterialOfferData : OfferData {
    std::string ShowedDateId;  // the day key of its last opening

    void Serialize(Archive& archive);
};

}  // namespace merrodale
