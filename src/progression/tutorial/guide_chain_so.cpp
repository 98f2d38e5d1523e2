/*
 * Decides which tutorial step comes next and carries out what the steps ask for. CheckGuideStart
 * looks for a run that is due, prepares the game for it and starts its first step; from there
 * OnGuideFinish leads from step to step along kChains. The On and Action methods answer the
 * player's taps, mostly by opening a page and finishing the step. Progress is kept in the saved
 * GuideData, and nearly everything else is done by raising channels.
 */
#include "progression/tutorial/guide_chain_so.h"

#include <algorithm>
#include <array>

#include "factory/machines/machine_data.h"
#include "factory/machines/machine_level_up_so.h"
#include "factory/vehicles/vehicle_so.h"
#include "factory/vehicles/zone_vehicle_manager_so.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/training.h"
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_so.h"
#include "progression/offers/vip_investor_data.h"
#include "progression/tutorial/guide_data.h"
#include "progression/tutorial/guide_so.h"
#include "progression/tutorial/small_town_guide_so.h"
#include "ui/pages/dialog_show.h"
#include "ui/pages/game_ui_manager_so.h"
#include "ui/pages/page_stack.h"
#include "ui/sound/audio_manager.h"

namespace merrodale {

using enum GUIDE_STEP;

namespace {

// The tutorial tops the coins up to what it is about to ask the player to spend.
constexpr double kCoinsForPlanter = 10;
constexpr double kCoinsForForklift = 160;
constexpr double kCoinsForBagger = 1500;
// Added to the tickets the player has, unlike the coins, which are only topped up.
constexpr double kTicketsForInvestor = 3;

constexpr char audioClipUnlocked[] = "unlock";

// A run of steps in which each finish starts the next.
struct Chain {
    // Both ends belong to the run, but finishing the last step starts nothing.
    GUIDE_STEP first;
    GUIDE_STEP last;
};

// The next step is found by adding 1 to the enum value, so the steps of a run must follow one
// another without gaps in GUIDE_STEP. A step outside these runs, such as STEP_MACHINE_BUILD_0,
// needs something else to start its successor.
constexpr auto kChains = std::to_array<Chain>({
    {STEP_0, STEP_PLANTATION_1},
    {STEP_MACHINE_0, STEP_MACHINE_1},
    {STEP_MACHINE_CLIP_0, STEP_MACHINE_CLIP_1},
    {STEP_PLANTER_0, STEP_PLANTER_2},
    {STEP_VIP_0, STEP_VIP_1},
    {STEP_ORDER_0, STEP_ORDER_1},
    {STEP_MANAGER_0, STEP_MANAGER_2},
    {STEP_REBUILD_0, STEP_REBUILD_7},
    {STEP_FESTIVAL_0, STEP_FESTIVAL_3},
    {STEP_FESTIVAL_4, STEP_FESTIVAL_6},
    {STEP_WAKE_UP_A_0, STEP_WAKE_UP_A_1},
    {STEP_WAKE_UP_J_0, STEP_WAKE_UP_J_1},
    {STEP_TIPS_0, STEP_TIPS_2},
});

// Where the camera goes when a step closes, so that the place the tutorial turns to next is in
// view. For steps not listed it stays where it is.
std::optional<CAMERA_VIEW_TYPE> ViewAfter(GUIDE_STEP step) {
    switch (step) {
        case STEP_MACHINE_1:
        case STEP_WAKE_UP_A_0: return CAMERA_VIEW_TYPE::WAKE_UP_VEHICLE_A;
        case STEP_MACHINE_CLIP_0: return CAMERA_VIEW_TYPE::MACHINE_CLIP_1;
        case STEP_PLANTER_0: return CAMERA_VIEW_TYPE::GUIDE_PLANTATION;
        case STEP_ORDER_0: return CAMERA_VIEW_TYPE::MARKET;
        case STEP_MANAGER_0: return CAMERA_VIEW_TYPE::MANAGER;
        case STEP_FESTIVAL_0:
        case STEP_FESTIVAL_4: return CAMERA_VIEW_TYPE::FESTIVAL;
        case STEP_WAKE_UP_J_0: return CAMERA_VIEW_TYPE::WAKE_UP_VEHICLE_J;
        default: return std::nullopt;
    }
}

}  // namespace

GuideData& GuideChainSo::Data() const {
    return *links.globalData.StorageDataSo.GuideData;
}

// The tutorial belongs to the main map. In the west world nothing is started or marked as seen,
// and taps on its targets have no effect here.
bool GuideChainSo::IsSuspended() const {
    return links.globalData.IsInWestWorld();
}

// Starts at most one run, and only when the player is on the menu with no step open. It can be
// called freely, since it returns without changes while any of this does not hold.
void GuideChainSo::CheckGuideStart() {
    const PageStack* pages = links.gameUIManagerSo.GameUIManager.Get();
    if (IsSuspended() || links.guideSo.IsLocked || pages == nullptr) return;
    // A page on its way, such as the offline earnings, would hide what the step points at.
    if (pages->CurrentShowUIType != UI_TYPE::Menu || pages->HasPendingPages()) return;
    const std::optional<GUIDE_STEP> step = NextChain();
    if (!step) return;
    // Marked as seen without being shown, so that the next check moves on to a later candidate.
    if (IsPointless(*step)) {
        Data().GuideSteps.Set(*step, true);
        return;
    }
    // Comes before the start, so that the coins and the camera are in place when the step appears.
    Prepare(*step);
    links.guideSo.StartStep(*step);
}

// The order of the table is the priority: the first row that is due and not yet seen wins. STEP_0
// is always due, so a new game begins with it. A run is listed by its first step alone, as
// OnGuideFinish takes care of the rest. The table is made afresh on each call and so reads the
// current flags.
std::optional<GUIDE_STEP> GuideChainSo::NextChain() const {
    using enum VEHICLE_TYPE;
    const GuideData& guide = Data();
    const ZoneVehicleManagerSo& vehicles = links.zoneVehicleManagerSo;
    const std::pair<GUIDE_STEP, bool> candidates[] = {
        {STEP_0, true},
        {STEP_MACHINE_0, guide.CanGuideMachine0},
        {STEP_MACHINE_CLIP_0, guide.CanGuideMachineClip},
        {STEP_PLANTER_0, guide.CanGuidePlanter},
        {STEP_VIP_0, guide.CanGuideVip},
        {STEP_MACHINE_BUILD_0, guide.CanGuideMachineBagging},
        {STEP_ORDER_0, guide.CanGuideOrder0},
        {STEP_ORDER_2, guide.CanGuideOrder2},
        {STEP_MANAGER_0, guide.CanGuideManager0},
        {STEP_BAGGING_2, guide.CanGuideMachineBagging2 && links.globalData.GetGameLevel() == 0},
        {STEP_REBUILD_0, guide.CanGuideRebuild0},
        {STEP_FESTIVAL_0, guide.CanGuideFestival0},
        {STEP_FESTIVAL_4, guide.CanGuideFestival4},
        {STEP_TIPS_0, guide.CanGuideTips},
        {STEP_WAKE_UP_A_0, guide.CanGuideVehicleA && vehicles.IsSleeping(VEHICLE_A)},
        {STEP_WAKE_UP_J_0, guide.CanGuideVehicleJ && guide.CanGuideOrder2 && vehicles.IsSleeping(VEHICLE_J)},
        {STEP_WAKE_UP_K_0, guide.CanGuideVehicleK && vehicles.IsSleeping(VEHICLE_K)},
        {STEP_SMALL_TOWN_1, guide.IsCouldShowSmallTown},
    };
    for (const auto& [step, isDue] : candidates) {
        if (isDue && !guide.IsUnlocked(step)) return step;
    }
    return std::nullopt;
}

// True if the player has already done what the run would teach: hired for the plantation, built
// the bagging machine, or moved beyond the first factory.
bool GuideChainSo::IsPointless(GUIDE_STEP firstStep) const {
    const StorageDataSo& storage = links.globalData.StorageDataSo;
    switch (firstStep) {
        case STEP_PLANTER_0: return storage.Training->PlantationHireCount > 0;
        case STEP_MACHINE_BUILD_0: return storage.MachineData->At(MACHINE_TYPE::BAGGING_1).IsBuilt;
        case STEP_REBUILD_0: return links.globalData.GetGameLevel() > 0;
        default: return false;
    }
}

void GuideChainSo::Prepare(GUIDE_STEP firstStep) {
    if (firstStep == STEP_0) links.cameraViewChangeSE.Raise({CAMERA_VIEW_TYPE::GUIDE_PLANTATION});
    if (firstStep == STEP_PLANTER_0) GiveCoinsUpTo(kCoinsForPlanter);
    if (firstStep == STEP_MACHINE_BUILD_0) GiveCoinsUpTo(kCoinsForBagger);
    if (firstStep == STEP_ORDER_0) links.createGuideSE.Raise();
    // This step points at its vehicle straight away. Vehicles A and J have a step before that,
    // after which ViewAfter moves the camera.
    if (firstStep == STEP_WAKE_UP_K_0) links.cameraViewChangeSE.Raise({CAMERA_VIEW_TYPE::WAKE_UP_VEHICLE_K});
}

// A step counts as seen once it starts, not when it finishes. Guide::OnGuide relies on this mark
// to show each step only once.
void GuideChainSo::OnGuideStart(GUIDE_STEP step) {
    if (!IsSuspended()) Data().GuideSteps.Set(step, true);
}

// Closing pages and moving the camera come before the next step starts, so that it opens on the
// right scene.
void GuideChainSo::OnGuideFinish(GUIDE_STEP step) {
    if (IsSuspended()) return;
    // Relies on the order of the enum: everything after STEP_SMALL_TOWN_1 belongs to the town,
    // while that step itself is still handled here.
    if (step > STEP_SMALL_TOWN_1) return links.smallTownGuideSo.OnGuideFinish(step);
    if (step == STEP_PLANTATION_2) Close(UI_TYPE::Plantation);
    if (step == STEP_MACHINE_0) links.eventLog.EventLogConversionEvent("guide_STEP_MACHINE_0");
    if (step == STEP_MACHINE_1) Close(UI_TYPE::Machine);
    // Makes the investor's run due, so a later CheckGuideStart can pick it up.
    if (step == STEP_PLANTER_2) Data().CanGuideVip = true;
    if (step == STEP_VIP_0) MeetInvestor();

    if (const auto view = ViewAfter(step)) links.cameraViewChangeSE.Raise({*view});
    // Finishing STEP_REBUILD_2 starts STEP_REBUILD_3, as it lies within the run from 0 to 7.
    // STEP_REBUILD_7 fails the second comparison, so the run ends there.
    if (std::ranges::any_of(kChains, [step](Chain chain) { return chain.first <= step && step < chain.last; })) {
        links.guideSo.StartStep(static_cast<GUIDE_STEP>(ToInt(step) + 1));
    }
    if (step == STEP_PLANTER_2 || step == STEP_VIP_2 || step == STEP_ORDER_1 || step == STEP_BAGGING_2)
        links.menuUpdatedSE.Raise();
}

// The tickets and the kind of offer are set before the page is shown. STEP_VIP_1, which follows,
// points at the advert button on that page.
void GuideChainSo::MeetInvestor() {
    const StorageDataSo& storage = links.globalData.StorageDataSo;
    storage.ADTicketBalance->IncrAmount(kTicketsForInvestor);
    storage.VipInvestorData->VipInvestorType = VIP_INVESTOR_TYPE::COIN;
    links.uiShowSE.Raise({UI_TYPE::VipInvestor, UI_SHOW_TYPE::HIDE_SHOW, true});
}

void GuideChainSo::OnGuidePlantation0() {
    if (IsSuspended()) return;
    // Opened before the step is finished, because finishing STEP_PLANTATION_0 starts
    // STEP_PLANTATION_1, whose target is on this page.
    Open(UI_TYPE::Plantation, UI_SUB_TYPE::PLANTATION_TAB_WORKER);
    // Both steps point at the same entry; only the one on screen closes.
    links.guideSo.FinishStep(STEP_PLANTATION_0);
    links.guideSo.FinishStep(STEP_PLANTER_1);
}

void GuideChainSo::OnGuideMachine0() {
    if (IsSuspended()) return;
    // Given first, so the page opens with the coins already there.
    GiveCoinsUpTo(kCoinsForForklift);
    Open(UI_TYPE::Machine, UI_SUB_TYPE::MACHINE_TAB_VEHICLE_A);
}

void GuideChainSo::OnGuideMachine1() {
    if (IsSuspended()) return;
    links.vehicleSo.IncrVehicleQuantity(VEHICLE_TYPE::VEHICLE_A);
    AudioManager::ActionSfxPlayer(links.engine, audioClipUnlocked);
    links.guideSo.CheckGuideMachine1();
}

void GuideChainSo::ActionGuideMachineClip1() {
    if (IsSuspended()) return;
    // The message that shows the page does not say which machine is meant, so it has to be chosen
    // beforehand.
    links.machineLevelUpSo.CurrentActiveMachineType = MACHINE_TYPE::CLIP_1;
    links.uiShowSE.Raise({UI_TYPE::MachineLevelUp, UI_SHOW_TYPE::HIDE_SHOW, true});
    links.cameraViewChangeSE.Raise({CAMERA_VIEW_TYPE::MACHINE_CLIP_1, CAMERA_VIEW_MOVE_TYPE::MOVE_AND_CLOSE});
    links.guideSo.FinishStep(STEP_MACHINE_CLIP_1);
}

void GuideChainSo::ActionGuideBuildMachineBagging() {
    if (IsSuspended()) return;
    Open(UI_TYPE::Machine, UI_SUB_TYPE::MACHINE_TAB_MACHINE);
    // STEP_MACHINE_BUILD_0 is in no run, so its successor is started by hand. Guide closes the
    // first step before it shows this one.
    links.guideSo.StartStep(STEP_MACHINE_BUILD_1);
}

void GuideChainSo::ActionGuideOrder2() {
    if (!IsSuspended()) Open(UI_TYPE::Order);
}

void GuideChainSo::ActionGuideManager1() {
    if (IsSuspended()) return;
    // Gives the player a card for this manager before the page that shows it opens.
    ++links.managerSo.State(MANAGER_TYPE::MANAGER_CLIP_1).SummonCardCount;
    Open(UI_TYPE::Manager, UI_SUB_TYPE::MANAGER_TAB_PRODUCTION);
}

void GuideChainSo::ActionGuideManager2() {
    if (IsSuspended()) return;
    // As with the machine, the manager is chosen before its page is asked for.
    links.managerSo.CurrentActiveManagerType = MANAGER_TYPE::MANAGER_CLIP_1;
    links.uiShowSE.Raise({UI_TYPE::ManagerLevelUp, UI_SHOW_TYPE::ADD_SHOW});
}

void GuideChainSo::ActionRebuild2() {
    if (IsSuspended()) return;
    // Has to come first, since STEP_REBUILD_3 points into this page.
    Open(UI_TYPE::RebuildFactory);
    links.guideSo.FinishStep(STEP_REBUILD_2);
}

void GuideChainSo::ActionEnterSmallTown() {
    if (IsSuspended()) return;
    // Finished before the town opens, so the overlay is closed and its lock released by then.
    links.guideSo.FinishStep(STEP_SMALL_TOWN_1);
    links.openSmallTownSE.Raise();
}

void GuideChainSo::ActionTips1() {
    if (IsSuspended()) return;
    Open(UI_TYPE::Setting);
    links.guideSo.FinishStep(STEP_TIPS_1);
}

void GuideChainSo::ActionTips2() {
    if (IsSuspended()) return;
    links.uiShowSE.Raise({UI_TYPE::GameDoc, UI_SHOW_TYPE::ADD_SHOW});
    links.guideSo.FinishStep(STEP_TIPS_2);
}

// Never takes coins away: 4 coins with an amount of 10 become 10, while 25 stay 25 and no update
// is raised.
void GuideChainSo::GiveCoinsUpTo(double amount) {
    BaseAmount& coins = *links.globalData.StorageDataSo.CoinBalance;
    if (coins.Amount >= amount) return;
    coins.Reset(amount);
    links.balanceUpdatedSE.Raise();
}

void GuideChainSo::Open(UI_TYPE page, UI_SUB_TYPE tab) const {
    links.uiShowSE.Raise({page, UI_SHOW_TYPE::HIDE_SHOW, false, tab});
}

// Closes the page only if it is the one on screen, so a player who has already moved on is not
// disturbed. Before the interface exists there is nothing to close.
void GuideChainSo::Close(UI_TYPE page) const {
    const PageStack* pages = links.gameUIManagerSo.GameUIManager.Get();
    if (pages != nullptr && pages->CurrentShowUIType == page) pages->GetUiObjectByType(page).Dialog().OnClose();
}

void GuideChainSo::WakeUp(VEHICLE_TYPE vehicle) const {
    if (!IsSuspended()) links.vehicleWakeUpSE.Raise(vehicle);
}

}  // namespace merrodale
