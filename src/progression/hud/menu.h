/*
 * Declares the main map's menu as a FactoryMenu with more entries and the services these need. The
 * node pointers start null, are filled while the layout is built, and are used by the checks
 * without a test, so none of the overrides may run before the build is done.
 */
#pragma once

#include "progression/hud/factory_menu.h"

namespace merrodale {

class EventLogManager;
class FestivalSo;
class GuideChainSo;
class RebuildFactorySo;
class SmallTownAdministratorSo;
class SmallTownSo;
class WeedResearchSo;

/// The main map's heads-up page, with the entries that Daru Direv lacks.
class Menu : public FactoryMenu {
public:
    // Filled by position where the menu is built, so a new field must be added there in the same
    // place. All are references, and the objects behind them must outlive the menu.
    struct Links {
        const RebuildFactorySo& rebuildFactorySo;
        const FestivalSo& festivalSo;
        SmallTownSo& smallTownSo;
        const SmallTownAdministratorSo& smallTownAdministratorSo;
        WeedResearchSo& weedResearchSo;
        GuideChainSo& guideChainSo;
        EventLogManager& eventLog;
        Channel<>& openSmallTownSE;
    };

    Menu(Shared shared, Links links) : FactoryMenu(shared), links(links) {}

    /// Also lets the tutorial begin its next chain.
    void OnMenuUpdated() override;
    void OnInterval(std::int64_t now) override;
    void CheckRedPoints() override;

    // Only announces the wish; going to the town is left to whoever listens.
    void OpenSmallTown() const { links.openSmallTownSE.Raise(); }
    void ClickPassSystem() const;

    // The entries themselves, which CheckEntryActive shows or hides.
    Node* objRebuildFactory = nullptr;
    Node* objWeedResearch = nullptr;
    Node* objFestival = nullptr;
    Node* objSmallTown = nullptr;
    Node* objPassSystem = nullptr;
    Node* objDataCenter = nullptr;

    // The dots on those entries. They are built hidden and stay so until a check turns them on.
    Node* objWeedResearchRedPoint = nullptr;
    Node* objRebuildFactoryRedPoint = nullptr;
    Node* objFestivalRedPoint = nullptr;
    Node* smallTownRedPoint = nullptr;

private:
    void CheckEntryActive() override;
    void CheckSmallTown();
    void CheckRebuildFactoryRedPoint();
    void CheckSetFestivalRedPoint();
    void CheckSetSmallTownRedPoint();
    // Takes the time because it also advances the research, and so it is run from OnInterval and
    // not from CheckRedPoints.
    void CheckSetWeedResearch(std::int64_t now);

    Links links;
};

}  // namespace merrodale
