#include "commerce/adverts/ad_state.h"

#include "engine/core/archive.h"

namespace merrodale {

void AdState::Serialize(Archive& archive) {
    ARCHIVE(archive, currentRvCount, ivShowTimeCount, ivCheckTimeCount, showIv, novice, consumeMoney, oldUser);
}

}  // namespace merrodale
