#include "modes/festival/pages/festival.h"

#include "engine/scene/node.h"
#include "engine/widgets/toggle.h"
#include "modes/festival/festival_order_so.h"
#include "modes/festival/festival_so.h"
#include "progression/managers/manager_content_item.h"
#include "progression/managers/manager_so.h"

namespace merrodale {

void Festival::OnCreate() {
    for (const Tab& tab : {orders, blueprints, managers})
        tab.toggle->AddListener([this](bool) { OnRefresh(); });
    OnRefresh();
}

void Festival::OnRefresh() {
    for (const Tab& tab : {orders, blueprints, managers})
        tab.content->SetActive(tab.toggle->IsOn());
}

void Festival::OnInterval() {
    orders.redPoint->SetActive(festivalOrderSo.CheckOrderTip());
    blueprints.redPoint->SetActive(festivalSo.CheckAllBlueprintTip());
    managers.redPoint->SetActive(managerSo.CanLevelUpAny(ManagerGroup::Festival));
}

void Festival::RefreshManagerCards() {
    for (ManagerContentItem* card : managerCards)
        card->OnRefresh();
}

}  // namespace merrodale
