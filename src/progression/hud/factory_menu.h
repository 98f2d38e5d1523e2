#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "infrastructure/channels/camera_channels.h"
#include "infrastructure/channels/ui_channels.h"
#include "progression/hud/menu_hints.h"

namespace merrodale {

class IconShake;
class OrderBadge;
class TaskSystemSo;
class ZoneVehicleManagerSo;

/// What the heads-up pages of both maps have: the entries round the factory view, which appear as the tutorial unlocks
/// them, and their red dots. It keeps no state; everything is worked out again from the current map's records.
class FactoryMenu : public Component {
public:
    struct Shared {
        MenuHints hints;
        const TaskSystemSo& taskSystemSo;
        const ZoneVehicleManagerSo& zoneVehicleManagerSo;
        UIShowSE& uiShowSe;
        CameraViewChangeSE& cameraViewChangeSe;
    };

    explicit FactoryMenu(Shared shared) : shared(shared) {}

    void OnCreate() override;
    void OnEnable() override;
    virtual void OnMenuUpdated();
    virtual void OnInterval(std::int64_t now);
    virtual void CheckRedPoints();

    void OpenVip();
    void OnWakeUp() const;

    Node* objVip = nullptr;
    Node* objOrder = nullptr;
    Node* objShop = nullptr;
    Node* objMoneyUp = nullptr;
    Node* objManager = nullptr;
    Node* objFreeCamera = nullptr;
    Node* objTask = nullptr;
    Node* objTaskElement = nullptr;
    Node* objWakeUp = nullptr;
    Node* objMachine = nullptr;

    Node* objManagerRedPoint = nullptr;
    Node* objTaskRedPoint = nullptr;
    Node* objMachineRedPoint = nullptr;
    Node* objShopRedPoint = nullptr;

    OrderBadge* orderBadge = nullptr;

protected:
    virtual void CheckEntryActive();

    Shared shared;

private:
    void CheckSetTaskRedPoint();
    void CheckSetManagerRedPoint();
    void CheckSetMachineRedPoint();
    void CheckSetShopRedPoint();
    void CheckSetWakeUp();

    std::vector<IconShake*> iconShakes;
};

}  // namespace merrodale
