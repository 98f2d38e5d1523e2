#pragma once

#include <map>
#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class ColorShake;
class DialogShow;
class GlobalDataManager;
class ScrollView;
class Toggle;

/// The frame of the shop page: its two tabs, and the scroll to whichever section the player was sent for. In Daru Direv
/// it has only the first tab.
class Shop : public Component {
public:
    Shop(const GlobalDataManager& globalData, ShowTipsSE& showTipsSe)
        : globalData(globalData), showTipsSe(showTipsSe) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { scrolling.Kill(); }

    /// Glides to a section and flashes its heading; for any other sub-type, jumps to the top.
    void OnScrollMove(UI_SUB_TYPE uiSubType);
    /// The cover over the locked town tab: says what would open it.
    void SmallTownShopTip();

    DialogShow* dialogShow = nullptr;
    ScrollView* shopScrollRect = nullptr;
    ScrollView* smallTownScrollRect = nullptr;
    Node* tabs = nullptr;
    Toggle* shopToggle = nullptr;
    Toggle* smallTownToggle = nullptr;
    Node* smallTownBtn = nullptr;
    Node* shopBox = nullptr;
    /// The heading that each sub-type leads to. Shelves come and go above it, so its place is measured when needed.
    std::map<UI_SUB_TYPE, ColorShake*> CONTENT_MOVE_MAP;

private:
    /// Whether the town tab may open and, if not, why.
    std::pair<bool, std::string> CheckIsUnLockSmallTown() const;
    void OnsSmallTownToggleChange(bool isOn) const;

    const GlobalDataManager& globalData;
    ShowTipsSE& showTipsSe;
    Tween scrolling;
};

}  // namespace merrodale
