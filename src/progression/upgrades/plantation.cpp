/*
 * Runs a page with two tabs. Switching a tab or enabling the page leads to OnRefresh, which shows
 * the content of the tab that is on, refreshes the content of both, and then sets their red
 * points.
 */
#include "progression/upgrades/plantation.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/toggle.h"
#include "progression/upgrades/plantation_content_area_item.h"
#include "progression/upgrades/plantation_content_work.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void Plantation::OnCreate() {
    for (Toggle* tab : {toggleTabWorker, toggleTabArea}) {
        tab->AddListener([this](bool) { OnRefresh(); });
    }
}

void Plantation::OnEnable() {
    // Set silently, so the listener from OnCreate doesn't add a second refresh to the one below.
    if (dialogShow->UISubType == UI_SUB_TYPE::PLANTATION_TAB_WORKER) toggleTabWorker->SetOnWithoutNotify(true);
    OnRefresh();
}

void Plantation::OnRefresh() {
    contentWorker->SetActive(toggleTabWorker->IsOn());
    contentArea->SetActive(toggleTabArea->IsOn());
    // The hidden tab is refreshed too, because its red point depends on buttons that must be up to
    // date before CanPurchase is asked.
    plantationContentWork->OnRefresh();
    for (PlantationContentAreaItem* field : plantationAreaItems)
        field->OnRefresh();
    redPointContentWorker->SetActive(plantationContentWork->CanPurchase());
    redPointContentArea->SetActive(std::ranges::any_of(plantationAreaItems, &PlantationContentAreaItem::CanPurchase));
}

}  // namespace merrodale
