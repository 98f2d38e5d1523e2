#pragma once

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class EventLogManager;
class Text;
class WestWorldManager;

/// Daru Direv's entry on the main menu: grey while the map is about to open, and out of sight while it is closed.
class WestWorldState : public Component {
public:
    WestWorldState(WestWorldManager& manager, const EventLogManager& eventLog, UIShowSE& uiShowSe)
        : manager(manager), eventLog(eventLog), uiShowSe(uiShowSe) {}

    void OnEnable() override;
    void OnDisable() override;
    void ClickWestWorld();

    Node* entry = nullptr;
    Node* button = nullptr;
    Node* redPoint = nullptr;
    Text* timeText = nullptr;
    Text* stateText = nullptr;

private:
    void Refresh();

    WestWorldManager& manager;
    const EventLogManager& eventLog;
    UIShowSE& uiShowSe;
};

}  // namespace merrodale
