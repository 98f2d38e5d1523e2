/*
 * Turns the tags of the child areas into building types, both to dress the sites and to report
 * taps. A tap leaves as an event with the type's number and its camera view, and
 * SmallTownBuildManager acts on it.
 */
#include "modes/small_town/small_town_area_controller.h"

#include "engine/scene/node.h"
#include "infrastructure/channels/event_manager.h"
#include "infrastructure/common_type/town_tables.h"
#include "modes/small_town/small_town_so.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {
namespace {

SMALL_TOWN_TYPES SiteOf(COMMON_TAG tag) {
    // Relies on the site tags being consecutive: SMALL_TOWN_FESTIVAL_1 gives 0 and the tag after
    // it gives 1.
    return static_cast<SMALL_TOWN_TYPES>(ToInt(tag) - ToInt(COMMON_TAG::SMALL_TOWN_FESTIVAL_1));
}

}  // namespace

void SmallTownAreaController::OnCreate() {
    for (const Node* area : GetNode().Children()) {
        // The tag is copied when the area is subscribed, so a later change to its CommonTag would
        // not reach the handler.
        area->Get<ClickTrigger>()->OnClick.Subscribe(*this,
                                                     [this, tag = area->Get<CommonTag>()->Tag] { OnClickArea(tag); });
    }
    OnRefresh();
}

void SmallTownAreaController::OnRefresh() const {
    for (const Node* area : GetNode().Children()) {
        const SMALL_TOWN_TYPES type = SiteOf(area->Get<CommonTag>()->Tag);
        const bool isOpen = smallTownSo.GetIsUnLock(type);
        area->Require("Meadow").SetActive(!isOpen);
        // Works is for an open site at level 0; a built one shows neither node.
        area->Require("Works").SetActive(isOpen && smallTownSo.GetLevel(type) == 0);
    }
}

void SmallTownAreaController::OnClickArea(COMMON_TAG tag) {
    // A smaller tag would come out of SiteOf as a negative index.
    if (tag < COMMON_TAG::SMALL_TOWN_FESTIVAL_1) return;
    const SMALL_TOWN_TYPES type = SiteOf(tag);
    EventManager::Instance(GetEngine())
        .SendEvent(EEvent::ClickSmallTownAreaAction, {ToInt(type), CommonType::SMALL_TOWN_VIEW_MAP(type)});
}

}  // namespace merrodale
