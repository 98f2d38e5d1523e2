/*
 * Holds the widgets of the level-up page and the building it was last enabled for. Both arrows
 * share TurnPage, with a step of -1 or 1.
 */
#pragma once

#include "engine/scene/component.h"
#include "infrastructure/channels/camera_channels.h"
#include "infrastructure/enums/town_types.h"

namespace merrodale {

class Button;
class DialogShow;
class SmallTownAdministratorContentItem;
class SmallTownArchitectureItem;
class SmallTownGuideSo;
class SmallTownSo;
class Text;

/// The page of the building that SmallTownSo::CurrentActiveSmallTownType names, under a close-up of it. Its arrows turn
/// to the built neighbours.
class SmallTownLevelUp : public Component {
public:
    SmallTownLevelUp(SmallTownSo& smallTownSo, SmallTownGuideSo& guideSo, CameraViewChangeSE& cameraViewChangeSE)
        : smallTownSo(smallTownSo), guideSo(guideSo), cameraViewChangeSE(cameraViewChangeSE) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnRefresh();
    void OnPagePrev() { TurnPage(-1); }
    void OnPageNext() { TurnPage(1); }

    // This pointer and those below start null and have to be set before the page is enabled,
    // because OnEnable and TurnPage dereference them.
    DialogShow* dialogShow = nullptr;
    SmallTownArchitectureItem* building = nullptr;
    SmallTownAdministratorContentItem* managerContentItem = nullptr;
    Text* textEvolveLockDesc = nullptr;
    Button* pagePrev = nullptr;
    Button* pageNext = nullptr;

private:
    bool HasBuiltNeighbour(int places) const;
    // Does not test the neighbour itself: it relies on OnRefresh, which leaves an arrow
    // interactable only where HasBuiltNeighbour holds.
    void TurnPage(int places);

    SmallTownSo& smallTownSo;
    SmallTownGuideSo& guideSo;
    CameraViewChangeSE& cameraViewChangeSE;
    // The default stands only until the first OnEnable.
    SMALL_TOWN_TYPES currentType = SMALL_TOWN_TYPES::SMALL_TOWN_1;
    bool isTurningPage = false;
};

}  // namespace merrodale
