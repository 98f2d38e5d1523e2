/*
 * Links each machine to its floor pad in the world scene and turns a tap on the pad into an event
 * carrying the tag and a camera view.
 */
#include "factory/machines/world_machine_area_controller.h"

#include "factory/machines/machine_tables.h"
#include "infrastructure/channels/event_manager.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {

void WorldMachineAreaController::OnCreate() {
    SceneSingleton::OnCreate();
    for (const MACHINE_TYPE type : CommonType::MACHINE_TYPES) {
        Node& area = GetNode().Require(CommonType::MANAGER_MARK_MAP(type));
        MachineAreaDic.Set(type, &area);
        const COMMON_TAG tag = area.Get<CommonTag>()->Tag;
        area.GetInChildren<ClickTrigger>()->OnClick.Subscribe(*this, [this, tag] { OnClickArea(tag); });
    }
}

void WorldMachineAreaController::OnClickArea(COMMON_TAG tag) {
    // Relies on the machine tags standing first in COMMON_TAG, up to MACHINE_CIGARETTE_3.
    if (tag > COMMON_TAG::MACHINE_CIGARETTE_3) return;
    // Views are numbered one above the tags, so tag 0 selects view 1.
    const auto view = static_cast<CAMERA_VIEW_TYPE>(ToInt(tag) + 1);
    EventManager::Instance(GetEngine()).SendEvent(EEvent::ClickZoneAreaAction, {ToInt(tag), view});
}

}  // namespace merrodale
