#include "progression/offers/base_ad_spot_data.h"

#include "engine/core/archive.h"
#include "engine/core/numbers.h"

namespace merrodale {

void BaseAdSpotData::ResetCountDown(std::int64_t now) {
    IntervalEndCountDown = SaturatingSubtract(IntervalEndTimeStamp, now);
    KeepEndCountDown = SaturatingSubtract(KeepEndTimeStamp, now);
}

void BaseAdSpotData::Serialize(Archive& archive) {
    ARCHIVE(archive, IntervalEndTimeStamp, KeepEndTimeStamp, IsClicked);
}

}  // namespace merrodale
