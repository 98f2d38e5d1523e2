/*
 * Hands the pacing fields to the archive in a fixed order, with currentRvCount bound by
 * kSavedCount.
 */
#include "commerce/adverts/ad_state.h"

#include "infrastructure/save/saved_range.h"

namespace merrodale {

void AdState::Serialize(Archive& archive) {
    ARCHIVE(archive, ivShowTimeCount, ivCheckTimeCount, showIv, novice, consumeMoney, oldUser);
    ARCHIVE_WITHIN(archive, kSavedCount, currentRvCount);
}

}  // namespace merrodale
