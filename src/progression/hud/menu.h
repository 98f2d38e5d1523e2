#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "infrastructure/channels/camera_channels.h"
#include "infrastructure/channels/ui_channels.h"
#include "progression/hud/menu_hints.h"

namespace merrodale {

class EventLogManager;
class FestivalSo;
class GuideChainSo;
class IconShake;
class OrderBadge;
class RebuildFactorySo;
class SmallTownAdministratorSo;
class SmallTownSo;
class TaskSystemSo;
class WeedResearchSo;
class ZoneVehicleManagerSo;

/// The main map's heads-up page: the entries round the factory view, which appear as the tutorial unlocks them, and
/// their red dots. It keeps no state; everything is worked out again from the saved records.
class Menu : public Component {
public:
    struct Links {
        MenuHints hints;
        const TaskSystemSo& taskSystemSo;
        const RebuildFactorySo& rebuildFactorySo;
        const FestivalSo& festivalSo;
        SmallTownSo& smallTownSo;
        const SmallTownAdministratorSo& smallTownAdministratorSo;
        WeedResearchSo& weedResearchSo;
        const ZoneVehicleManagerSo& zoneVehicleManagerSo;

        GuideChainSo& guideChainSo;
        EventLogManager& eventLog;
        UIShowSE& uiShowSe;
        CameraViewChangeSE& cameraViewChangeSe;
        Channel<>& openSmallTownSE;
    };

    explicit Menu(Links links) : links(links) {}

    void OnCreate() override;
    void OnEnable() override;
    /// Brings the entries and their dots up to date, and lets the tutorial begin its next chain.
    void OnMenuUpdated();
    void OnInterval(std::int64_t now);
    void CheckEntryActive();
    void CheckRedPoints();

    void OpenVip();
    void OpenSmallTown() const { links.openSmallTownSE.Raise(); }
    void OnWakeUp() const;
    void ClickPassSystem() const;

    Node* objVip = nullptr;
    Node* objOrder = nullptr;
    Node* objShop = nullptr;
    Node* objMoneyUp = nullptr;
    Node* objManager = nullptr;
    Node* objFreeCamera = nullptr;
    Node* objRebuildFactory = nullptr;
    Node* objWeedResearch = nullptr;
    Node* objTask = nullptr;
    Node* objTaskElement = nullptr;
    Node* objWakeUp = nullptr;
    Node* objFestival = nullptr;
    Node* objMachine = nullptr;
    Node* objSmallTown = nullptr;
    Node* objPassSystem = nullptr;
    Node* objDataCenter = nullptr;

    Node* objManagerRedPoint = nullptr;
    Node* objTaskRedPoint = nullptr;
    Node* objWeedResearchRedPoint = nullptr;
    Node* objMachineRedPoint = nullptr;
    Node* objRebuildFactoryRedPoint = nullptr;
    Node* objShopRedPoint = nullptr;
    Node* objFestivalRedPoint = nullptr;
    Node* smallTownRedPoint = nullptr;

    OrderBadge* orderBadge = nullptr;

private:
    void CheckSetFestivalRedPoint();
    void CheckSetSmallTownRedPoint();
    void CheckSetWakeUp();
    void CheckSetWeedResearch(std::int64_t now);

    Links links;
    std::vector<IconShake*> iconShakes;
};

}  // namespace merrodale
