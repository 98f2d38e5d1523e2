/*
 * Shows one building with its administrator and turns the page to neighbouring buildings. The
 * building comes from smallTownSo.CurrentActiveSmallTownType, which OnEnable copies into
 * currentType, so that shared field must be set before the page is enabled. A page turn therefore
 * switches the page off, writes the neighbour into the field, moves the camera and asks the dialog
 * to show again.
 */
#include "modes/small_town/pages/small_town_level_up.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/town_tables.h"
#include "infrastructure/common_type/tuning.h"
#include "modes/small_town/pages/small_town_administrator_content_item.h"
#include "modes/small_town/pages/small_town_architecture_item.h"
#include "modes/small_town/small_town_data.h"
#include "modes/small_town/small_town_names.h"
#include "modes/small_town/small_town_so.h"
#include "progression/tutorial/small_town_guide_so.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void SmallTownLevelUp::OnEnable() {
    currentType = smallTownSo.CurrentActiveSmallTownType;
    building->Initialize(currentType);
    managerContentItem->Initialize(AdministratorOf(currentType), false, false);
    OnRefresh();
    guideSo.CheckSmallTown3();
}

void SmallTownLevelUp::OnDisable() {
    // A page turn disables the page too, but then the camera goes straight to the neighbour, so
    // the default view is left out.
    if (!isTurningPage) cameraViewChangeSE.Raise({CAMERA_VIEW_TYPE::DEFAULT});
}

void SmallTownLevelUp::OnRefresh() {
    pagePrev->SetInteractable(HasBuiltNeighbour(-1));
    pageNext->SetInteractable(HasBuiltNeighbour(1));
    building->Refresh();
    managerContentItem->OnRefresh();
    textEvolveLockDesc->SetActive(!smallTownSo.GetIsOpenAutoCollect(currentType));
    textEvolveLockDesc->SetText(Translate("machine_tip_19",
                                          Translate(AdministratorNameKey(AdministratorOf(currentType))),
                                          smallTownSo.GetAutoCollectLevel(currentType)));
}

bool SmallTownLevelUp::HasBuiltNeighbour(int places) const {
    // At index 0 a step of -1 gives -1, which the range test rejects before GetLevel is asked.
    // Level 0 counts as not built.
    const int index = ToInt(currentType) + places;
    return index >= 0 && index < CommonType::MAX_FESTIVAL &&
           smallTownSo.GetLevel(static_cast<SMALL_TOWN_TYPES>(index)) > 0;
}

void SmallTownLevelUp::TurnPage(int places) {
    // Raised only around SetActive, because OnDisable reads it there.
    isTurningPage = true;
    SetActive(false);
    isTurningPage = false;
    const auto neighbour = static_cast<SMALL_TOWN_TYPES>(ToInt(currentType) + places);
    smallTownSo.CurrentActiveSmallTownType = neighbour;
    cameraViewChangeSE.Raise({CommonType::SMALL_TOWN_VIEW_MAP(neighbour), CAMERA_VIEW_MOVE_TYPE::MOVE_AND_CLOSE});
    dialogShow->OnShowPlay();
}

}  // namespace merrodale
