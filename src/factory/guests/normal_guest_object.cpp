/*
 * Answers questions about a guest's saved state by grouping its values, and archives the record.
 */
#include "factory/guests/normal_guest_object.h"

#include "infrastructure/save/saved_range.h"

namespace merrodale {

using enum NORMAL_GUEST_STATE;

ZONE_STORE_TYPE NormalGuestObject::GetZoneStoreType() const {
    switch (NormalGuestArea) {
        case NORMAL_GUEST_AREA::NROMAL_GUEST_AREA_C: return ZONE_STORE_TYPE::ZONE_STORE_ORDER_C_2;
        case NORMAL_GUEST_AREA::NROMAL_GUEST_AREA_B: return ZONE_STORE_TYPE::ZONE_STORE_ORDER_B_2;
        default: return ZONE_STORE_TYPE::ZONE_STORE_ORDER_A_2;
    }
}

// Counts a guest from the moment it sets off for its queue, not just once it stands there.
bool NormalGuestObject::GetIsInShop() const {
    return NormalGuestState == MOVING_TO_BUY || NormalGuestState == WAITING || GetIsInBuying() ||
           NormalGuestState == BUY_SUECCESS;
}

bool NormalGuestObject::GetIsInBusWait() const {
    return NormalGuestState == BUS_WAITINT_SHOPPING || NormalGuestState == MOVE_TO_BUS_WAIT ||
           NormalGuestState == BUS_GET_DOWN;
}

// A guest who has finished choosing but cannot pay yet still counts as buying, so it goes on
// holding the counter.
bool NormalGuestObject::GetIsInBuying() const {
    return NormalGuestState == BUYING || NormalGuestState == TRY_BUY_SUCCESS;
}

bool NormalGuestObject::GetIsLeaving() const {
    return NormalGuestState == LEARVING || NormalGuestState == LEAVING_ANGRY;
}

void NormalGuestObject::Serialize(Archive& archive) {
    ARCHIVE(archive, AvatarIndex, NormalGuestArea, NormalGuestState, IsFromBus, Place, IsPlaced);
    // These three numbers are archived with a permitted range; the fields above are not.
    ARCHIVE_WITHIN(archive, kSavedSeconds, BuySeconds);
    ARCHIVE_WITHIN(archive, kSavedCount, BusGuestIndex);
    ARCHIVE_WITHIN(archive, kSavedAmount, rewardCount);
}

}  // namespace merrodale
