#pragma once

#include "engine/scene/component.h"
#include "infrastructure/channels/effect_channels.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class ButtonCoinPurchase;
class EventLogManager;
class GuideSo;
class Image;
class ManagerContentItem;
class StorageDataSo;
class Text;
class VehicleSo;
struct VehicleInfo;

/// What the cards of all vehicles have in common: a picture, a speed, a load, and at most one thing to buy.
class VehicleCard : public Component {
public:
    struct Links {
        VehicleSo& vehicleSo;
        GuideSo& guideSo;
        const StorageDataSo& storage;
        const EventLogManager& eventLog;
        LevelUpAnimationSE& levelUpAnimationSE;
    };

    VehicleCard(Links links, VEHICLE_TYPE type) : Type(type), links(links) {}

    virtual void OnRefresh() = 0;
    bool CanPurchase() const;

    const VEHICLE_TYPE Type;
    Image* imageIcon = nullptr;
    Text* textSpeed = nullptr;
    Text* textCapacity = nullptr;
    ButtonCoinPurchase* buttonCoinPurchase = nullptr;

protected:
    VehicleInfo RefreshFigures();
    void Celebrate() const;

    Links links;
};

/// A vehicle that is levelled with coins. One that serves a production line waits for the line's first machine.
class MachineContentVehicleItem : public VehicleCard {
public:
    using VehicleCard::VehicleCard;

    void OnRefresh() override;
    void OnLevelUp();

    Text* textLevel = nullptr;
    Node* objLocked = nullptr;
};

/// A vehicle that is as good as its driver. Of the field forklifts more can be bought.
class MachineContentVehicleProductItem : public VehicleCard {
public:
    using VehicleCard::VehicleCard;

    void OnRefresh() override;
    void IncrQuantity();

    ManagerContentItem* managerContentItem = nullptr;
    Text* textAutomate = nullptr;
    Text* textQuantity = nullptr;
};

}  // namespace merrodale
