#pragma once

#include "engine/scene/component.h"
#include "infrastructure/channels/effect_channels.h"

namespace merrodale {

class ButtonCoinPurchase;
class GlobalConfigDataManager;
class Image;
class StorageDataSo;
class Text;
class ZoneWeedPickerHireSo;
class ZoneWeedPickerToolSo;
class ZoneWeedPickerTrainSo;
class ZoneWeedPlanterHireSo;
class ZoneWeedPlanterTrainSo;

/// The widgets of the two purchases that both kinds of field worker have.
struct WorkerRows {
    Text* textHireCount = nullptr;
    Text* textIncomeLevel = nullptr;
    Text* textIncome = nullptr;
    ButtonCoinPurchase* buttonPurchaseHire = nullptr;
    ButtonCoinPurchase* buttonPurchaseTrain = nullptr;
};

/// The workers tab of the plantation page: hiring and training pickers and planters, and the pickers' tools.
class PlantationContentWork : public Component {
public:
    struct Links {
        const StorageDataSo& storage;
        const GlobalConfigDataManager& config;
        const ZoneWeedPickerTrainSo& zoneWeedPickerTrainSo;
        const ZoneWeedPickerHireSo& zoneWeedPickerHireSo;
        const ZoneWeedPickerToolSo& zoneWeedPickerToolSo;
        const ZoneWeedPlanterTrainSo& zoneWeedPlanterTrainSo;
        const ZoneWeedPlanterHireSo& zoneWeedPlanterHireSo;
        LevelUpAnimationSE& levelUpAnimationSe;
    };

    explicit PlantationContentWork(Links links) : links(links) {}

    void OnRefresh();
    bool CanPurchase() const;
    void ShowLevelUpAnimation(Node& picture) const;

    WorkerRows pickers;
    WorkerRows planters;
    /// Round the planters' rows, which the tutorial holds back until the pickers have left plots empty.
    Node* objPicker = nullptr;
    Text* textPickerToolLevel = nullptr;
    Text* textPickerToolProductivity = nullptr;
    Text* textPickerToolEvolve = nullptr;
    Node* objPickerToolEvolve = nullptr;
    Image* imageToolIcon = nullptr;
    ButtonCoinPurchase* buttonPurchasePickerTool = nullptr;

private:
    void RefreshTool();

    Links links;
};

}  // namespace merrodale
