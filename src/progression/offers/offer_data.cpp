/*
 * Adds the day key to what ActivityWindow saves, whose Serialize this one hides.
 */
#include "progression/offers/offer_data.h"

#include "engine/core/archive.h"

namespace merrodale {

void MaterialOfferData::Serialize(Archive& archive) {
    ActivityWindow::Serialize(archive);
    ARCHIVE(archive, ShowedDateId);
}

}  // namespace merrodale
