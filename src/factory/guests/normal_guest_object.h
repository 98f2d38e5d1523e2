#pragma once

#include "engine/core/named_enum.h"
#include "infrastructure/enums/factory_types.h"
#include "infrastructure/save/custom_transform.h"

namespace merrodale {

class Archive;

NAMED_ENUM(NORMAL_GUEST_STATE, INIT, MOVING_TO_SHOP, MOVING_TO_BUY, WAITING, BUYING, TRY_BUY_SUCCESS, BUY_SUECCESS,
           LEARVING, LEAVING_ANGRY, BUS_WAITINT_SHOPPING, MOVE_TO_BUS_WAIT, BUS_GET_DOWN);

/// The shop's three counters: bags, bottles and cigarettes.
NAMED_ENUM(NORMAL_GUEST_AREA, NROMAL_GUEST_AREA_A, NROMAL_GUEST_AREA_B, NROMAL_GUEST_AREA_C);

/// The saved record of one walk-in guest, from arrival until the guest turns to leave.
struct NormalGuestObject {
    int AvatarIndex = 0;
    NORMAL_GUEST_AREA NormalGuestArea = NORMAL_GUEST_AREA::NROMAL_GUEST_AREA_A;
    NORMAL_GUEST_STATE NormalGuestState = NORMAL_GUEST_STATE::INIT;
    bool IsFromBus = false;
    int BusGuestIndex = 0;
    /// The coins that the guest paid.
    double rewardCount = 0;
    /// Where the guest was, in the shop's space, so that a quit sends no guest back to the start of its walk.
    CustomTransform Place;
    bool IsPlaced = false;
    /// The seconds spent choosing at the counter.
    float BuySeconds = 0;

    /// The shelf that the guest buys from.
    ZONE_STORE_TYPE GetZoneStoreType() const;
    bool GetIsInShop() const;
    bool GetIsInBusWait() const;
    bool GetIsInBuying() const;
    bool GetIsLeaving() const;
    void ChangeArea(NORMAL_GUEST_AREA area) { NormalGuestArea = area; }

    void Serialize(Archive& archive);
};

}  // namespace merrodale
