#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/manager_types.h"

namespace merrodale {

struct GameUIManagerSo;
class Button;
class GlobalConfigDataManager;
class Image;
class ManagerSo;
class Slider;
class Text;

namespace kit {
class Plate;
}

/// A manager's card, as the manager list, the machine pages and the reward screens show it.
class ManagerContentItem : public Component {
public:
    ManagerContentItem(ManagerSo& managerSo, const GlobalConfigDataManager& config,
                       const GameUIManagerSo& gameUIManagerSo, UIShowSE& uiShowSe);

    /// `showLevelInfo`: the level and the cards towards the next. `showCondition`: what a locked manager waits for.
    void Initialize(MANAGER_TYPE managerType, bool showLevelInfo, bool showCondition);
    void OnEnable() override { OnRefresh(); }
    /// Does nothing before Initialize.
    void OnRefresh();
    /// For a card that has just been won: in full colour, with its progress, and not to be tapped.
    void SetAsInBoxReward();

    void OnShowLevelUp() const;
    void OnUnlock();

    MANAGER_TYPE Type() const { return type.value(); }

    /// Prints "---" in place of the reason for a lock.
    bool HideLockedDesc = false;

    Button* button = nullptr;
    kit::Plate* imageAvatarBackground = nullptr;
    Image* imageActiveIcon = nullptr;
    Slider* imageProgress = nullptr;
    Text* textLevel = nullptr;
    Text* textName = nullptr;
    Text* textProgress = nullptr;
    Text* textViceTitle = nullptr;
    Text* textDuty = nullptr;  // only where there is room for it
    Text* textLocked = nullptr;
    kit::Plate* objButton = nullptr;
    Node* objProgress = nullptr;
    Node* objLocked = nullptr;
    Node* objLevelBg = nullptr;
    Node* ObjRedPoint = nullptr;

private:
    ManagerSo& managerSo;
    const GlobalConfigDataManager& config;
    const GameUIManagerSo& gameUIManagerSo;
    UIShowSE& uiShowSe;
    std::optional<MANAGER_TYPE> type;
    bool showsLevelInfo = true;
    bool showsCondition = true;
    bool isReward = false;
};

}  // namespace merrodale
