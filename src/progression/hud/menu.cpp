/*
 * Adds the main map's own entries to the shared menu: which of them show, which carry a red dot,
 * and what the pass entry does. The overrides call FactoryMenu's version as well, so the shared
 * entries keep working. The festival and town dots depend on whether their entry is active, so
 * CheckEntryActive must have run before CheckRedPoints for those dots to be right.
 */
#include "progression/hud/menu.h"

#include "engine/scene/node.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/global_data_manager.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_so.h"
#include "modes/festival/site/zone_festival_manager.h"
#include "modes/small_town/small_town_administrator_so.h"
#include "modes/small_town/small_town_so.h"
#include "progression/managers/manager_so.h"
#include "progression/pass/pass_data.h"
#include "progression/rebuild/rebuild_factory_so.h"
#include "progression/research/weed_research_so.h"
#include "progression/tutorial/guide_chain_so.h"
#include "progression/tutorial/guide_data.h"

namespace merrodale {

void Menu::OnMenuUpdated() {
    FactoryMenu::OnMenuUpdated();
    links.guideChainSo.CheckGuideStart();
}

// Research is moved on before the shared part runs, and both work from the same `now`.
void Menu::OnInterval(std::int64_t now) {
    CheckSetWeedResearch(now);
    FactoryMenu::OnInterval(now);
}

void Menu::CheckEntryActive() {
    FactoryMenu::CheckEntryActive();
    const GlobalDataManager& globalData = shared.hints.globalData;
    const StorageDataSo& storage = globalData.StorageDataSo;
    // These three have no condition of their own and appear together on one flag of the tutorial's
    // data.
    for (Node* entry : {objRebuildFactory, objWeedResearch, objDataCenter}) {
        entry->SetActive(storage.GuideData->CanShowMenuMain);
    }
    // Hidden at level 0, shown from level 1.
    objFestival->SetActive(globalData.GetGameLevel() > 0);
    objPassSystem->SetActive(storage.PassData->IsStartPass);
    CheckSmallTown();
}

// One completed festival order is enough to show the town.
void Menu::CheckSmallTown() {
    objSmallTown->SetActive(shared.hints.globalData.StorageDataSo.FestivalData->FestivalOrderCompletedCount > 0);
}

void Menu::CheckRedPoints() {
    FactoryMenu::CheckRedPoints();
    CheckSetFestivalRedPoint();
    CheckSetSmallTownRedPoint();
    CheckRebuildFactoryRedPoint();
}

void Menu::CheckRebuildFactoryRedPoint() {
    objRebuildFactoryRedPoint->SetActive(links.rebuildFactorySo.CanRebuild());
}

void Menu::CheckSetFestivalRedPoint() {
    // There may be no festival site at the moment. The pointer is then null, and only the managers
    // and blueprints can light the dot.
    const ZoneFestivalManager* site = ZoneFestivalManager::Instance(GetEngine());
    // The entry's state is tested first, so a hidden entry has no dot and the costlier checks are
    // skipped.
    objFestivalRedPoint->SetActive(objFestival->IsActive() &&
                                   (shared.hints.managerSo.CanLevelUpAny(ManagerGroup::Festival) ||
                                    links.festivalSo.CheckAllBlueprintTip() || (site && site->CheckOrderTip())));
}

void Menu::CheckSetSmallTownRedPoint() {
    smallTownRedPoint->SetActive(objSmallTown->IsActive() && (links.smallTownSo.CheckCouldLevelUp() ||
                                                              links.smallTownAdministratorSo.CheckCouldLevelUp() ||
                                                              links.smallTownSo.CheckAllCouldCollect()));
}

// Does two jobs in one pass: it advances the research of every level and finds out whether the
// entry needs its dot.
void Menu::CheckSetWeedResearch(std::int64_t now) {
    bool isWithinReach = false;
    for (const WEED_LEVEL_TYPE level : EnumValues<WEED_LEVEL_TYPE>()) {
        links.weedResearchSo.OnProcessingResearch(level, now);
        // Once one level is within reach, the later ones are no longer asked, but their research
        // is still processed. That is why the loop must not break early: if the first level is
        // within reach, the others still need their tick. Processing comes first so that the
        // question is put to the updated state.
        isWithinReach = isWithinReach || links.weedResearchSo.IsWithinReach(level);
    }
    objWeedResearchRedPoint->SetActive(isWithinReach);
}

// The entry has its own handler because Opens logs nothing and passes false where this request
// passes true.
void Menu::ClickPassSystem() const {
    links.eventLog.EventLog("click_menu_pass");
    shared.uiShowSe.Raise({UI_TYPE::PassSystem, UI_SHOW_TYPE::HIDE_SHOW, true});
}

}  // namespace merrodale
