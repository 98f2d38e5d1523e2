/*
 * Runs the town scene: it answers taps on sites, loads the models of open buildings, advances
 * their cycles and clears the sites when the player leaves. Loading is done in coroutines, and the
 * player may leave before one resumes, so the code checks after each wait whether to go on.
 * isInSmallTown turns true only once the open buildings have loaded, and it decides whether
 * Interval touches the sites.
 */
#include "modes/small_town/small_town_build_manager.h"

#include "engine/scene/scene_manager.h"
#include "factory/cameras/global_camera.h"
#include "infrastructure/channels/event_manager.h"
#include "infrastructure/common_type/scene_names.h"
#include "infrastructure/flow/scene_persistence.h"
#include "infrastructure/save/storage_data_so.h"
#include "modes/small_town/small_town_data.h"
#include "modes/small_town/small_town_so.h"
#include "modes/small_town/small_town_tips.h"

namespace merrodale {

void SmallTownBuildManager::OnCreate() {
    SceneSingleton::OnCreate();
    smallTowns = GetNode().GetAllInChildren<SmallTownTips>();
    EventManager::Instance(GetEngine())
        .AddHandler(*this, [this](EEvent, const AreaClick& click) { OnAreaMaskClick(click); },
                    {EEvent::ClickSmallTownAreaAction});
}

void SmallTownBuildManager::OnAreaMaskClick(const AreaClick& click) {
    OnAreaMaskClickAction(static_cast<SMALL_TOWN_TYPES>(click.area), click.view);
}

void SmallTownBuildManager::OnAreaMaskClickAction(SMALL_TOWN_TYPES type, CAMERA_VIEW_TYPE view) {
    // Set before the page is raised, because the level-up page reads it as it is enabled. A tap on
    // a locked site changes it too.
    smallTownSo.CurrentActiveSmallTownType = type;
    if (!smallTownSo.GetIsUnLock(type)) return;
    // An open site at level 0 is not built yet, so the first tap asks for its first level before
    // the page opens.
    if (smallTownSo.GetLevel(type) == 0) smallTownSo.LevelUp(type);
    // Comes before the camera is moved, so that the view saved is the one the player had.
    GlobalCamera::Instance(GetEngine())->SaveCameraView();
    uiShowSE.Raise({UI_TYPE::SmallTownLevelUp, UI_SHOW_TYPE::HIDE_SHOW, true});
    cameraViewChangeSE.Raise({view, CAMERA_VIEW_MOVE_TYPE::MOVE_AND_CLOSE});
}

Task<> SmallTownBuildManager::EnterSmallTown() {
    const auto load = InitializeSmallTown();
    const bool isLoaded = co_await load;
    // After a failed or cancelled load the town does not count as entered, and isInSmallTown stays
    // as it was.
    if (!isLoaded) co_return;
    isInSmallTown = true;
    Interval();
}

Task<bool> SmallTownBuildManager::InitializeSmallTown() {
    // A copy, because the loop waits inside its body: a building opened meanwhile could grow the
    // saved list and invalidate the iteration.
    const std::vector<SMALL_TOWN_TYPES> open = storage.SmallTownData->OpenSmallTownTypes;
    for (const SMALL_TOWN_TYPES type : open) {
        const auto load = LoadSmallTownFestival(type);
        const bool isLoaded = co_await load;
        if (!isLoaded) co_return false;
    }
    co_return true;
}

Task<bool> SmallTownBuildManager::LoadSmallTownFestival(SMALL_TOWN_TYPES type) {
    // The model arrives in a holder of its own, so that destroying the holder cancels the load.
    SmallTownTips& site = Site(type);
    // Keys count from 1 and types from 0, so type 0 asks for key 1.
    const std::string key = CommonType::RESOURCE_SMALL_TOWN_FESTIVAL_KEY(ToInt(type) + 1);
    const auto load = GetEngine().Scenes().Instantiate(key, site.ground->AddChild("Festival"));
    const Handle<Node> model = co_await load;
    // The model may have failed to load, or be marked for destruction because the town was left
    // during the wait. Going on would store it and switch the site back on.
    if (!model || model->IsDoomed()) co_return false;

    // Has to be set before OnBuildLevelUp will refresh this site, since it passes over sites
    // without a model.
    site.festival = model;
    site.SetActive(true);
    site.Refresh();
    co_return true;
}

void SmallTownBuildManager::UnLoadAll() {
    for (SmallTownTips* site : smallTowns)
        site->ground->DestroyChildren();
}

void SmallTownBuildManager::BackToWorld() {
    UnLoadAll();
    for (SmallTownTips* site : smallTowns)
        site->SetActive(false);
    isInSmallTown = false;
}

Task<> SmallTownBuildManager::BuySmallTownPackage() {
    constexpr auto kBuilding = SMALL_TOWN_TYPES::SMALL_TOWN_4;
    if (!isInSmallTown) co_return;
    // A town that had no open building was entered without the models' pack.
    const auto pack = ScenePersistence::Instance(GetEngine())->CheckPreLoadSmallTown();
    co_await pack;
    // Both are asked after the wait, when the player may have left. The holder is added before its
    // model arrives, so a load still under way also counts as a child and no second model is
    // started.
    if (!isInSmallTown || Site(kBuilding).ground->ChildCount() > 0) co_return;
    const auto load = LoadSmallTownFestival(kBuilding);
    co_await load;
}

void SmallTownBuildManager::Interval() {
    for (const SMALL_TOWN_TYPES type : storage.SmallTownData->OpenSmallTownTypes) {
        // The cycle advances outside the town as well; just the display on the site is held back.
        const float progress = smallTownSo.RefreshBuildProcess(type);
        if (isInSmallTown) Site(type).Interval(progress);
    }
}

void SmallTownBuildManager::OnBuildLevelUp() {
    for (SmallTownTips* site : smallTowns) {
        // A site still loading is skipped here, as LoadSmallTownFestival refreshes it when its
        // model arrives.
        if (site->festival) site->Refresh();
    }
    // At once, because the tutorial looks for something to collect as soon as the first building stands.
    Interval();
}

void SmallTownBuildManager::ShowCollectEffect(SMALL_TOWN_TYPES type) {
    Site(type).ShowCollectEffect();
}

}  // namespace merrodale
