#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "infrastructure/enums/manager_types.h"

namespace merrodale {

class ManagerContentItem;
class Text;

/// Presents manager cards that were won outside a box, until the player taps. A new win replaces the one showing.
class RewardManagerCardEffectManager : public Component {
public:
    void InitializeManager(MANAGER_TYPE managerType, int incrCount);
    void OnClose() const;

    Node* panelObj = nullptr;
    Node* content = nullptr;
    ManagerContentItem* managerContentItem = nullptr;
    Text* textTitle = nullptr;
    Text* textIncrCount = nullptr;

private:
    void ManagerContentItemSetAsBoxRewardStyle() const;
    void OnContentShow();

    Tween sequence;
};

}  // namespace merrodale
