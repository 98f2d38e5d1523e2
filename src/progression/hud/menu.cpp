#include "progression/hud/menu.h"

#include "engine/scene/engine.h"
#include "factory/machines/machine_so.h"
#include "factory/vehicles/zone_vehicle_manager_so.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_so.h"
#include "modes/small_town/small_town_administrator_so.h"
#include "modes/small_town/small_town_so.h"
#include "progression/hud/order_badge.h"
#include "progression/managers/manager_so.h"
#include "progression/missions/task_system_so.h"
#include "progression/pass/pass_data.h"
#include "progression/rebuild/rebuild_factory_so.h"
#include "progression/research/weed_research_so.h"
#include "progression/tutorial/guide_chain_so.h"
#include "progression/tutorial/guide_data.h"
#include "ui/widgets/icon_shake.h"

namespace merrodale {

void Menu::OnCreate() {
    iconShakes = GetNode().GetAllInChildren<IconShake>();
}

void Menu::OnEnable() {
    OnInterval(links.hints.clock.Now());
    OnMenuUpdated();
}

void Menu::OnMenuUpdated() {
    CheckEntryActive();
    CheckRedPoints();
    links.guideChainSo.CheckGuideStart();
}

void Menu::OnInterval(std::int64_t now) {
    for (IconShake* shake : iconShakes)
        shake->OnInterval();
    CheckEntryActive();
    CheckSetWakeUp();
    CheckSetWeedResearch(now);
    orderBadge->CheckOrderState();
    CheckRedPoints();
}

void Menu::CheckEntryActive() {
    const GlobalDataManager& globalData = links.hints.globalData;
    const StorageDataSo& storage = globalData.StorageDataSo;
    const GuideData& guide = *storage.GuideData;
    for (Node* entry :
         {objShop, objMoneyUp, objRebuildFactory, objWeedResearch, objFreeCamera, objDataCenter, objTaskElement}) {
        entry->SetActive(guide.CanShowMenuMain);
    }
    objTask->SetActive(guide.CanShowMenuMain && !links.taskSystemSo.GetAvailableTaskObject(1).empty());
    objVip->SetActive(guide.CanShowMenuMain && !storage.GameData->IsVip);
    objMachine->SetActive(guide.CanGuideMachine0);
    objOrder->SetActive(guide.CanGuideOrder2 && links.hints.machineSo.IsBuilt(MACHINE_TYPE::BAGGING_1));
    objManager->SetActive(guide.CanGuideManager0);
    objFestival->SetActive(globalData.GetGameLevel() > 0);
    objSmallTown->SetActive(storage.FestivalData->FestivalOrderCompletedCount > 0);
    objPassSystem->SetActive(storage.PassData->IsStartPass);
}

void Menu::CheckRedPoints() {
    objTaskRedPoint->SetActive(links.taskSystemSo.CanReceiveAny());
    objManagerRedPoint->SetActive(links.hints.ForManagers());
    objMachineRedPoint->SetActive(links.hints.ForMachines());
    objShopRedPoint->SetActive(links.hints.ForShop());
    objRebuildFactoryRedPoint->SetActive(links.rebuildFactorySo.CanRebuild());
    CheckSetFestivalRedPoint();
    CheckSetSmallTownRedPoint();
}

void Menu::CheckSetFestivalRedPoint() {
    objFestivalRedPoint->SetActive(
        objFestival->IsActive() &&
        (links.hints.managerSo.CanLevelUpAny(ManagerGroup::Festival) || links.festivalSo.CheckAllBlueprintTip()));
}

void Menu::CheckSetSmallTownRedPoint() {
    smallTownRedPoint->SetActive(objSmallTown->IsActive() && (links.smallTownSo.CheckCouldLevelUp() ||
                                                              links.smallTownAdministratorSo.CheckCouldLevelUp() ||
                                                              links.smallTownSo.CheckAllCouldCollect()));
}

void Menu::CheckSetWakeUp() {
    objWakeUp->SetActive(links.zoneVehicleManagerSo.GetSleepVehicleType().has_value());
}

void Menu::CheckSetWeedResearch(std::int64_t now) {
    bool canStart = false;
    for (const WEED_LEVEL_TYPE level : EnumValues<WEED_LEVEL_TYPE>()) {
        links.weedResearchSo.OnProcessingResearch(level, now);
        canStart = canStart || links.weedResearchSo.CanStartResearch(level);
    }
    objWeedResearchRedPoint->SetActive(canStart);
}

void Menu::OpenVip() {
    if (links.hints.globalData.StorageDataSo.GameData->IsVip) {
        objVip->SetActive(false);
        return;
    }
    links.uiShowSe.Raise({UI_TYPE::VipInfo});
}

void Menu::OnWakeUp() const {
    using enum CAMERA_VIEW_TYPE;
    const auto sleeper = links.zoneVehicleManagerSo.GetSleepVehicleType();
    if (!sleeper) return;
    const CAMERA_VIEW_TYPE view = *sleeper == VEHICLE_TYPE::VEHICLE_A   ? WAKE_UP_VEHICLE_A
                                  : *sleeper == VEHICLE_TYPE::VEHICLE_J ? WAKE_UP_VEHICLE_J
                                                                        : WAKE_UP_VEHICLE_K;
    links.cameraViewChangeSe.Raise({view});
}

void Menu::ClickPassSystem() const {
    links.eventLog.EventLog("click_menu_pass");
    links.uiShowSe.Raise({UI_TYPE::PassSystem, UI_SHOW_TYPE::HIDE_SHOW, true});
}

}  // namespace merrodale
