#pragma once

#include <vector>

#include "engine/core/task.h"
#include "infrastructure/channels/camera_channels.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/town_types.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

class SmallTownSo;
class SmallTownTips;
class StorageDataSo;
struct AreaClick;

/// Runs the town's ten sites, which are its node's children. It lives with the main factory, so that cycles run and
/// administrators collect while the player is there; the buildings' models exist only during a visit.
class SmallTownBuildManager : public SceneSingleton<SmallTownBuildManager> {
public:
    SmallTownBuildManager(SmallTownSo& smallTownSo, const StorageDataSo& storage, UIShowSE& uiShowSE,
                          CameraViewChangeSE& cameraViewChangeSE)
        : smallTownSo(smallTownSo), storage(storage), uiShowSE(uiShowSE), cameraViewChangeSE(cameraViewChangeSE) {}

    void OnCreate() override;

    /// A tap on a site: builds it if it is open and unbuilt, and shows its page in close-up.
    void OnAreaMaskClickAction(SMALL_TOWN_TYPES type, CAMERA_VIEW_TYPE view);

    Task<> EnterSmallTown();
    /// Also cancels the loads that are under way.
    void BackToWorld();
    /// The package opens a building, which may happen in the middle of a visit.
    Task<> BuySmallTownPackage();

    void Interval();
    /// A building or an administrator has gained a level.
    void OnBuildLevelUp();
    void ShowCollectEffect(SMALL_TOWN_TYPES type);

private:
    SmallTownTips& Site(SMALL_TOWN_TYPES type) const { return *smallTowns.at(ToInt(type)); }
    void OnAreaMaskClick(const AreaClick& click);
    /// Load the models of every open building, and of one. False when the visit ended first.
    Task<bool> InitializeSmallTown();
    Task<bool> LoadSmallTownFestival(SMALL_TOWN_TYPES type);
    void UnLoadAll();

    SmallTownSo& smallTownSo;
    const StorageDataSo& storage;
    UIShowSE& uiShowSE;
    CameraViewChangeSE& cameraViewChangeSE;
    std::vector<SmallTownTips*> smallTowns;
    /// The town is shown and its models have loaded.
    bool isInSmallTown = false;
};

}  // namespace merrodale
