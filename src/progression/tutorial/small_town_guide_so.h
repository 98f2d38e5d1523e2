#pragma once

#include "infrastructure/channels/camera_channels.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/guide_step.h"

namespace merrodale {

class Engine;
class GlobalDataManager;
class GuideSo;
class ShopSo;
class SmallTownAdministratorSo;
class SmallTownSo;
struct GameUIManagerSo;

/// The course of the tutorial inside the small town. Each of the town's pages calls its check when it is enabled.
class SmallTownGuideSo {
public:
    struct Links {
        Engine& engine;
        GlobalDataManager& globalData;
        GuideSo& guideSo;
        SmallTownSo& smallTownSo;
        SmallTownAdministratorSo& smallTownAdministratorSo;
        ShopSo& shopSo;
        const GameUIManagerSo& gameUIManagerSo;
        UIShowSE& uiShowSE;
        CameraViewChangeSE& cameraViewChangeSE;
    };

    explicit SmallTownGuideSo(Links links) : links(links) {}

    void CheckSmallTownGuideStart();  // the menu
    void CheckSmallTown3();           // a building's page
    void CheckSmallTown8();           // the shop
    void CheckSmallTown10();          // the administrators' page
    void CheckSmallTown11();          // an administrator's page

    /// The follow-up of one of the town's steps.
    void OnGuideFinish(GUIDE_STEP step);

private:
    bool CheckSmallTown4();
    void CheckSmallTown5() { Start(GUIDE_STEP::STEP_SMALL_TOWN_5); }
    bool IsDue(GUIDE_STEP step) const;
    /// Whether the step was due, and so has been started.
    bool Start(GUIDE_STEP step);
    bool IsTownLoaded() const;
    void BuildFirstBuilding();
    void Open(UI_TYPE page) const { links.uiShowSE.Raise({page, UI_SHOW_TYPE::HIDE_SHOW, true}); }

    Links links;
};

}  // namespace merrodale
