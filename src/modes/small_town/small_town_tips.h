#pragma once

#include "engine/scene/component.h"
#include "infrastructure/channels/effect_channels.h"
#include "infrastructure/enums/town_types.h"

namespace merrodale {

class Slider;
class SmallTownGuest;
class SmallTownSo;
class Text;

/// Everything on one site that follows its building's state: the invitation to build, the cycle's bar, the takings that
/// wait for a tap, and the people who come once it is built.
class SmallTownTips : public Component {
public:
    SmallTownTips(SMALL_TOWN_TYPES type, SmallTownSo& smallTownSo, GameEffectManagerSE& effectSE)
        : type(type), smallTownSo(smallTownSo), effectSE(effectSE) {}

    void Refresh();
    /// `progress`: of the cycle, from 0 to 1.
    void Interval(float progress);
    void ShowCollectEffect();
    void OnClick();

    Node* SmallTownBuildTip = nullptr;
    Slider* SmallTownSliderTip = nullptr;
    Node* fullObj = nullptr;
    Node* canvas = nullptr;
    Text* rewardText = nullptr;
    Node* ground = nullptr;  // the parent of the building
    Node* people = nullptr;
    SmallTownGuest* smallTownGuest = nullptr;
    Node* smallTownDj = nullptr;
    Node* smallTownAdministratorRole = nullptr;
    /// The building, only during a visit.
    Handle<Node> festival;

private:
    void CreatePeople();
    void ShowReward();

    const SMALL_TOWN_TYPES type;
    SmallTownSo& smallTownSo;
    GameEffectManagerSE& effectSE;
    int level = 0;
};

}  // namespace merrodale
