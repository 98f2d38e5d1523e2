#pragma once

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/manager_types.h"

namespace merrodale {

class Button;
class ClipPlayer;
class GlobalConfigDataManager;
class Image;
class MachineSo;
class ManagerSo;
class Slider;
class StorageDataSo;
class Text;

namespace kit {
class Plate;
}

/// The page of the manager whom ManagerSo::CurrentActiveManagerType names: the effect now and at the next level, and
/// the button that hires or levels. When cards are short the button offers them for diamonds instead.
class ManagerLevelUp : public Component {
public:
    struct Links {
        ManagerSo& managerSo;
        const MachineSo& machineSo;
        const StorageDataSo& storage;
        const GlobalConfigDataManager& config;
        UIShowSE& uiShowSe;
        ShowTipsSE& showTipsSe;
    };

    explicit ManagerLevelUp(Links links) : links(links) {}

    void OnEnable() override;
    void OnRefresh();
    void OnUnlock();
    /// The celebration.
    void OnLevelUp();
    void OnTip(Node& rectangle) const;

    /// The shop's copy of the page only informs.
    bool isInShop = false;

    kit::Plate* imageTag = nullptr;
    Image* imageActiveRole = nullptr;
    Image* imageMangerLevelUpIcon = nullptr;
    Slider* progressBar = nullptr;
    Text* textLevel = nullptr;
    Text* textButton = nullptr;
    Text* textName = nullptr;
    Text* textTag = nullptr;
    Text* textMachineTip = nullptr;
    Text* textPriceHireCard = nullptr;
    Text* textPriceSummonCard = nullptr;
    Text* textProgress = nullptr;
    Text* textCommonDesc = nullptr;
    Button* objLevelUpButton = nullptr;
    kit::Plate* objContent = nullptr;
    Node* objDriverTips = nullptr;
    Node* bgEffect = nullptr;
    ClipPlayer* levelUpAnim = nullptr;

protected:
    MANAGER_TYPE type = MANAGER_TYPE::MANAGER_CLIP_1;

private:
    std::string Duty() const;
    std::string DutyIcon() const;
    void RefreshPrices();

    Links links;
};

/// The same page for a super manager, whose bonus has a name and a backdrop of its own.
class SuperManagerLevelUp : public ManagerLevelUp {
public:
    using ManagerLevelUp::ManagerLevelUp;

    void OnEnable() override;

    Text* textSkillName = nullptr;
    kit::Plate* bgImage = nullptr;
};

}  // namespace merrodale
