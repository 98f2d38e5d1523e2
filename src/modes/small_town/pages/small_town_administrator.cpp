#include "modes/small_town/pages/small_town_administrator.h"

#include "engine/widgets/scroll_view.h"
#include "progression/managers/staff_card.h"
#include "progression/tutorial/small_town_guide_so.h"

namespace merrodale {

void SmallTownAdministrator::OnEnable() {
    // First, because the tutorial may hand out a card.
    guideSo.CheckSmallTown10();
    OnRefresh();
    content->SetOffset(0);
}

void SmallTownAdministrator::OnRefresh() const {
    for (StaffCard* card : list)
        card->OnRefresh();
}

}  // namespace merrodale
