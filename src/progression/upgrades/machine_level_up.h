#pragma once

#include <optional>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "infrastructure/channels/camera_channels.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/factory_types.h"
#include "infrastructure/enums/manager_types.h"

namespace merrodale {

class Button;
class ButtonCoinPurchase;
class ClipPlayer;
class DialogShow;
class GlobalConfigDataManager;
class GlobalDataManager;
class GuideSo;
class Image;
class MachineLevelUpSo;
class MachineSo;
class ManagerContentItem;
class Slider;
class Text;
struct MachineStateObject;

/// The sheet of the machine that MachineLevelUpSo::CurrentActiveMachineType names: its build offer, or once it is
/// built its figures and its two upgrades. Every 25th speed level is an evolution, which also takes a good manager.
class MachineLevelUp : public Component {
public:
    static constexpr float kLevelBarWidth = 680;

    struct Links {
        MachineLevelUpSo& machineLevelUpSo;
        MachineSo& machineSo;
        const GuideSo& guideSo;
        GlobalDataManager& globalData;
        const GlobalConfigDataManager& config;
        CameraViewChangeSE& cameraViewChangeSE;
        UIShowSE& uiShowSE;
    };

    explicit MachineLevelUp(Links links) : links(links) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnRefresh();

    void OnLevelUp();
    void OnSpeedLevelUp();
    void OnEvolve();
    void OnBuild();
    void OnPageNext() { TurnPage(1); }
    void OnPagePrev() { TurnPage(-1); }

    DialogShow* dialogShow = nullptr;
    ManagerContentItem* managerContentItem = nullptr;
    Image* imageIcon = nullptr;
    Image* imageMachineIcon = nullptr;
    Slider* imageProgressLevelUp = nullptr;
    ClipPlayer* progressAnimation = nullptr;
    Text* textTitle = nullptr;
    Text* textPurpose = nullptr;
    Text* textIncome = nullptr;
    Text* textDuration = nullptr;
    Text* textLevelSpeed = nullptr;
    Text* textEvolveLevel = nullptr;
    Text* textLevelLeft = nullptr;
    Text* textLevelRight = nullptr;
    Text* textLevelCenter = nullptr;
    /// Says whether the bar leads to a further bonus.
    Text* textLevelCaption = nullptr;
    Text* textLevelContentLocked = nullptr;
    Text* textEvolveLockDesc = nullptr;
    Node* objEvolve = nullptr;
    Node* objLevelContent = nullptr;
    Node* objSpeedContent = nullptr;
    Node* objUpgrades = nullptr;
    Node* objLevelContentBuild = nullptr;
    Node* objLevelContentLocked = nullptr;
    Node* objMachineContent = nullptr;
    ButtonCoinPurchase* buttonCoinPurchaseLevelUp = nullptr;
    ButtonCoinPurchase* buttonCoinPurchaseSpeedLevelUp = nullptr;
    ButtonCoinPurchase* buttonCoinPurchaseEvolve = nullptr;
    ButtonCoinPurchase* buttonCoinPurchaseBuild = nullptr;
    Button* pagePrev = nullptr;
    Button* pageNext = nullptr;

private:
    const MachineStateObject& State() const;
    /// The machine so many places away in the order of building, if it is built.
    std::optional<MACHINE_TYPE> BuiltNeighbour(int places) const;
    bool IsAboutToEvolve() const;
    /// The level that the next evolution asks of the manager, while the manager is below it.
    std::optional<int> MissingManagerLevel() const;

    void RefreshUnbuilt();
    void RefreshFigures();
    void RefreshLevelBar();
    void RefreshButtons();
    void TurnPage(int places);
    void ArmSpecialOffer();

    Links links;
    Random sparkleDice{1};  // its own, so that a decoration never changes what the game draws next
    bool isTurningPage = false;
    MACHINE_TYPE currentType = MACHINE_TYPE::CLIP_1;
    MANAGER_TYPE currentManagerType = MANAGER_TYPE::MANAGER_CLIP_1;
};

}  // namespace merrodale
