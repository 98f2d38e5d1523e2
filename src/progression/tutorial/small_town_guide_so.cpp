/*
 * Runs the small town's guide steps from two sides. The town's pages call the checks, which start
 * a step that is due, and OnGuideFinish does the work tied to a finished step, which may start the
 * next step or open a page. Start is the one way to GuideSo::StartStep and lets a step through
 * only while IsDue holds. Progress is read from GuideData, so this class keeps none of its own.
 */
#include "progression/tutorial/small_town_guide_so.h"

#include <algorithm>

#include "commerce/shop/shop_so.h"
#include "factory/cameras/global_camera.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/common_type/town_tables.h"
#include "infrastructure/global_data_manager.h"
#include "modes/small_town/small_town_administrator_so.h"
#include "modes/small_town/small_town_data.h"
#include "modes/small_town/small_town_so.h"
#include "progression/tutorial/guide_data.h"
#include "progression/tutorial/guide_so.h"
#include "ui/pages/game_ui_manager_so.h"

namespace merrodale {

using enum GUIDE_STEP;

namespace {

// The balance that must be there before step 8 starts, since finishing that step buys the
// administrator box.
constexpr double kAdministratorBoxPrice = 2000;
constexpr auto kFirstAdministrator = SMALL_TOWN_ADMINISTRATOR_TYPE::ADMINISTRATOR_1;

}  // namespace

void SmallTownGuideSo::CheckSmallTownGuideStart() {
    // IsTownLoaded has to come before the menu test, which dereferences the same
    // GameSmallTownUIManager.
    if (links.guideSo.IsLocked || !IsTownLoaded() ||
        links.gameUIManagerSo.GameSmallTownUIManager->CurrentShowUIType != UI_TYPE::SmallTownMenu)
        return;
    // Start returns true for the first step that is due, so one call starts at most one step.
    if (Start(STEP_SMALL_TOWN_2) || Start(STEP_SMALL_TOWN_6) || Start(STEP_SMALL_TOWN_7)) return;
    if (links.smallTownAdministratorSo.CheckCouldLevelUp() && Start(STEP_SMALL_TOWN_9)) return;
    // Step 12 waits until step 11 is no longer due. In the west world no step is due, so Start
    // turns step 12 down as well.
    if (!IsDue(STEP_SMALL_TOWN_11)) Start(STEP_SMALL_TOWN_12);
}

void SmallTownGuideSo::CheckSmallTown3() {
    if (!Start(STEP_SMALL_TOWN_3) && !CheckSmallTown4()) CheckSmallTown5();
}

bool SmallTownGuideSo::CheckSmallTown4() {
    // Start stands last because it acts: the step may begin only after both conditions hold.
    // CheckSmallTown3 uses the result to decide whether to go on to step 5.
    return IsTownLoaded() && links.smallTownSo.CheckAllCouldCollect() && Start(STEP_SMALL_TOWN_4);
}

void SmallTownGuideSo::CheckSmallTown8() {
    if (links.globalData.StorageDataSo.SmallTownBalance->CanDecrAmount(kAdministratorBoxPrice))
        Start(STEP_SMALL_TOWN_8);
}

void SmallTownGuideSo::CheckSmallTown10() {
    SmallTownAdministratorStateObject& administrator =
        *links.globalData.StorageDataSo.SmallTownData->AdministratorStates.At(kFirstAdministrator);
    // Both tests come before the grant, so opening the page again once the step is unlocked adds
    // no card. A count of 0 becomes 1, while 3 stays 3.
    if (!IsDue(STEP_SMALL_TOWN_10) || administrator.Level > 0) return;
    administrator.SummonCardCount = std::max<std::int64_t>(administrator.SummonCardCount, 1);
    Start(STEP_SMALL_TOWN_10);
}

void SmallTownGuideSo::CheckSmallTown11() {
    if (links.smallTownAdministratorSo.CheckCouldLevelUp()) Start(STEP_SMALL_TOWN_11);
}

void SmallTownGuideSo::OnGuideFinish(GUIDE_STEP step) {
    SmallTownAdministratorSo& administrators = links.smallTownAdministratorSo;
    switch (step) {
        case STEP_SMALL_TOWN_2: BuildFirstBuilding(); break;
        case STEP_SMALL_TOWN_3: CheckSmallTown4(); break;
        case STEP_SMALL_TOWN_4:
            if (!IsTownLoaded()) break;
            links.smallTownSo.SendSmallTownBuildReward(links.smallTownSo.guideType);
            CheckSmallTown5();
            break;
        case STEP_SMALL_TOWN_6: Start(STEP_SMALL_TOWN_7); break;
        case STEP_SMALL_TOWN_7: Open(UI_TYPE::SmallTownShop); break;
        case STEP_SMALL_TOWN_8:
            if (links.globalData.StorageDataSo.SmallTownData->CheckOpenSmallTown())
                links.shopSo.OnBuyProduct(CommonType::REWARD_BOX_ID_SMALL_TOWN_ADMINISTRATOR);
            break;
        case STEP_SMALL_TOWN_9: Open(UI_TYPE::SmallTownAdministrator); break;
        case STEP_SMALL_TOWN_10:
            // Set before the page opens, and used again when step 11 finishes and levels up this
            // same administrator.
            administrators.currentActiveAdministratorType = kFirstAdministrator;
            Open(UI_TYPE::SmallTownAdministratorLevelUp);
            break;
        case STEP_SMALL_TOWN_11: administrators.LevelUp(administrators.currentActiveAdministratorType); break;
        default: break;
    }
}

void SmallTownGuideSo::BuildFirstBuilding() {
    const SmallTownData& town = *links.globalData.StorageDataSo.SmallTownData;
    if (!town.CheckOpenSmallTown() || !IsTownLoaded()) return;
    const SMALL_TOWN_TYPES building = town.OpenSmallTownTypes.front();
    if (!links.smallTownSo.GetIsUnLock(building)) return;

    links.smallTownSo.LevelUp(building);
    links.smallTownSo.CurrentActiveSmallTownType = building;
    // The view is saved before the camera event below moves it. Without a camera only the saving
    // is skipped.
    if (const GlobalCamera* cameras = GlobalCamera::Instance(links.engine)) cameras->SaveCameraView();
    Open(UI_TYPE::SmallTownLevelUp);
    links.cameraViewChangeSE.Raise({CommonType::SMALL_TOWN_VIEW_MAP(building), CAMERA_VIEW_MOVE_TYPE::MOVE_AND_CLOSE});
}

bool SmallTownGuideSo::IsDue(GUIDE_STEP step) const {
    return !links.globalData.IsInWestWorld() && !links.globalData.StorageDataSo.GuideData->IsUnlocked(step);
}

bool SmallTownGuideSo::Start(GUIDE_STEP step) {
    if (!IsDue(step)) return false;
    links.guideSo.StartStep(step);
    return true;
}

bool SmallTownGuideSo::IsTownLoaded() const {
    return static_cast<bool>(links.gameUIManagerSo.GameSmallTownUIManager);
}

}  // namespace merrodale
