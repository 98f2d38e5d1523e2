/*
 * Copies the manager's phase, countdown and collectable rewards to the menu entry twice a second
 * while the component is enabled, and picks the page that a tap opens from the same state.
 */
#include "modes/west_world/west_world_state.h"

#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/helpers/helper.h"
#include "modes/west_world/west_world_manager.h"

namespace merrodale {

void WestWorldState::OnEnable() {
    constexpr float kRefreshSeconds = 0.5f;
    Refresh();
    Every(kRefreshSeconds, kRefreshSeconds, [this] { Refresh(); });
}

void WestWorldState::OnDisable() {
    CancelTimers();
}

void WestWorldState::Refresh() {
    const WEST_WORLD_STATE state = manager.WestWorldState;
    // The entry is switched on or off before the early return, so a closed map hides it and leaves
    // the texts as they were.
    entry->SetActive(state != WEST_WORLD_STATE::CLOSE);
    if (state == WEST_WORLD_STATE::CLOSE) return;
    timeText->SetText(Helper::CreateCountDownFormatTextWithDayHourMinutes(manager.DownTime));
    stateText->SetText(Translate(EnumName(state)));
    Widget::Of(*button).grey = state == WEST_WORLD_STATE::WAITTING_OPEN;
    redPoint->SetActive(manager.CanCollect());
}

void WestWorldState::ClickWestWorld() {
    // The manager's own refresh runs once a second. Without this one, a tap just after the phase
    // turns would open the page of the phase before.
    manager.RefreshState();
    Refresh();
    // Rewards left from an earlier round come first, even while a new round is open.
    if (manager.CanCollect()) {
        uiShowSe.Raise({UI_TYPE::WestWorldMilestoneReward});
        return;
    }
    const bool isOpen = manager.WestWorldState == WEST_WORLD_STATE::OPEN;
    uiShowSe.Raise({isOpen ? UI_TYPE::WestWorldMilestoneReward : UI_TYPE::WestWorldMilestoneIntro});
    eventLog.EventLog("westworld_clickBotton");
}

}  // namespace merrodale
