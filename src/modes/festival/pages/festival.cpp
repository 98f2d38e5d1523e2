/*
 * Shows or hides each tab's content by its toggle and sets the red dots from the order, blueprint
 * and manager rules. OnRefresh handles the tabs and OnInterval the dots, so neither brings the
 * other up to date.
 */
#include "modes/festival/pages/festival.h"

#include "engine/scene/node.h"
#include "engine/widgets/toggle.h"
#include "modes/festival/festival_order_so.h"
#include "modes/festival/festival_so.h"
#include "progression/managers/manager_content_item.h"
#include "progression/managers/manager_so.h"

namespace merrodale {

void Festival::OnCreate() {
    // The listener ignores its argument because OnRefresh reads all three toggles, so the order in
    // which they report does not matter.
    for (Toggle* tab : {toggleTabFestivalOrder, toggleTabFestivalPuzzle, toggleTabFestivalManager})
        tab->AddListener([this](bool) { OnRefresh(); });
    OnRefresh();
}

void Festival::OnRefresh() {
    contentFestivalOrder->SetActive(toggleTabFestivalOrder->IsOn());
    contentFestivalPuzzle->SetActive(toggleTabFestivalPuzzle->IsOn());
    contentFestivalManager->SetActive(toggleTabFestivalManager->IsOn());
}

void Festival::OnInterval() {
    redPointOrder->SetActive(festivalOrderSo.CheckOrderTip());
    redPointClip->SetActive(festivalSo.CheckAllBlueprintTip());
    redPointManager->SetActive(managerSo.CanLevelUpAny(ManagerGroup::Festival));
}

void Festival::RefreshManagerCards() {
    for (ManagerContentItem* card : managerContents)
        card->OnRefresh();
}

}  // namespace merrodale
