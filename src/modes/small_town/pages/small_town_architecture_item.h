#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/town_types.h"

namespace merrodale {

class Image;
class SmallTownSo;
class StorageDataSo;
class Text;

namespace kit {
class Plate;
}

/// One building's figures, and the button that builds or levels it: a row of the building list, and the body of the
/// building's own page.
class SmallTownArchitectureItem : public Component {
public:
    SmallTownArchitectureItem(SmallTownSo& smallTownSo, const StorageDataSo& storage, ShowTipsSE& tipsSe)
        : smallTownSo(smallTownSo), storage(storage), tipsSe(tipsSe) {}

    void Initialize(SMALL_TOWN_TYPES building) { type = building; }
    void OnEnable() override { Refresh(); }
    void Refresh();
    /// Both buttons. When experience is short it says so at `LevelUpTipTrans`.
    void LevelUp(Node& LevelUpTipTrans);

    Image* icon = nullptr;
    Text* textTitle = nullptr;
    Text* textLevel = nullptr;
    Text* textAutoCollect = nullptr;
    Text* textIncome = nullptr;
    Text* textDuration = nullptr;
    Text* textEffect = nullptr;
    Text* textNextEffect = nullptr;
    Text* textNeedEmpirical = nullptr;
    Text* lockTip = nullptr;
    Node* lockObj = nullptr;
    std::vector<Node*> unLockObj;
    kit::Plate* buildObj = nullptr;
    kit::Plate* LevelUpObj = nullptr;

private:
    void ShowFigures(int level) const;
    void ShowUpgrade(int level) const;

    SmallTownSo& smallTownSo;
    const StorageDataSo& storage;
    ShowTipsSE& tipsSe;
    SMALL_TOWN_TYPES type = SMALL_TOWN_TYPES::SMALL_TOWN_1;
};

}  // namespace merrodale
