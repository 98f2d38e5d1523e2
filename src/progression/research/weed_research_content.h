/*
 * Declares the card that shows one strain and passes its taps to the research rules. The layout
 * creates it with its links and strain, fills in the widget pointers, and then calls Initialize
 * once before any refresh.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class Button;
class ButtonAdTicket;
class EventLogManager;
class GlobalConfigDataManager;
class Image;
class Slider;
class StorageDataSo;
class Text;
class WeedResearchSo;

/// One strain's card on the research path. The strain after next is a mystery, and those beyond it are not shown.
class WeedResearchContent : public Component {
public:
    // Held as references, so all four must outlive the card.
    struct Links {
        WeedResearchSo& weedResearchSo;
        const StorageDataSo& storage;
        const GlobalConfigDataManager& config;
        const EventLogManager& eventLog;
    };

    WeedResearchContent(Links links, WEED_LEVEL_TYPE weedLevelType) : links(links), weedLevelType(weedLevelType) {}

    /// Sets what never changes.
    void Initialize();
    void OnRefresh();
    void OnClickStartResearch();
    void OnSpeedUp();

    // These pointers are null until the layout sets them, and the card does not own what they
    // point to. The methods use them without a null check.
    Image* imageArrow = nullptr;
    Image* imageWeedIcon = nullptr;
    Text* textName = nullptr;
    Text* textIncomeCoefficient = nullptr;
    Text* textCustomerIncrPerMin = nullptr;
    Text* textConsumeCoins = nullptr;
    Text* textConsumeBuildCards = nullptr;
    Text* textDevResearchCountDown = nullptr;
    Text* textDevDurationProgress = nullptr;
    Text* textWeedResearchTip = nullptr;
    Slider* imgProgress = nullptr;
    Button* btnWeedResearch = nullptr;
    ButtonAdTicket* buttonAdTicket = nullptr;
    Node* objMain = nullptr;
    Node* objUnknown = nullptr;
    Node* objStartButton = nullptr;
    Node* objProgress = nullptr;
    Node* objStarLevelRoot = nullptr;
    // In order from the first star to the last, as Initialize fills them in that order.
    std::vector<Image*> imgStarLevels;

private:
    // Meant for a strain in RESEARCHING, the one status in which OnRefresh calls it.
    void RefreshProgress();

    Links links;
    WEED_LEVEL_TYPE weedLevelType;
};

}  // namespace merrodale
