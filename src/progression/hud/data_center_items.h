#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class GlobalConfigDataManager;
class GlobalDataManager;
class Image;
class IncomeSo;
class MachineLevelUpSo;
class MachineSo;
class OfflineSo;
class Text;
class WeedResearchSo;
class ZoneWeedAreaManagerSo;
class ZoneWeedPickerToolSo;

/// The rules from which the statistics page reads its figures.
struct DataCenterSources {
    const GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    const IncomeSo& incomeSo;
    const OfflineSo& offlineSo;
    const WeedResearchSo& weedResearchSo;
    const MachineSo& machineSo;
    const MachineLevelUpSo& machineLevelUpSo;
    const ZoneWeedAreaManagerSo& zoneWeedAreaManagerSo;
    const ZoneWeedPickerToolSo& zoneWeedPickerToolSo;
};

/// A block of the statistics page, which only reads.
class DataCenterItem : public Component {
public:
    explicit DataCenterItem(DataCenterSources sources) : sources(sources) {}

    void OnEnable() override { OnRefresh(); }
    virtual void OnRefresh() = 0;

protected:
    DataCenterSources sources;
};

/// The factory's income and what multiplies it.
class DataCenterBenefitItem : public DataCenterItem {
public:
    using DataCenterItem::DataCenterItem;

    void OnRefresh() override;

    Text* textZoneIncome = nullptr;
    Text* textOneWeedIncome = nullptr;
    Text* textMaxOfflineReward = nullptr;
    Text* textForeverBuff = nullptr;
};

/// The fields and their workers.
class DataCenterAssetsItem : public DataCenterItem {
public:
    using DataCenterItem::DataCenterItem;

    void OnRefresh() override;

    Text* textZoneArea = nullptr;
    Text* textZoneWeedCount = nullptr;
    Text* textPickerCount = nullptr;
    Text* textHavesting = nullptr;
    Text* textPlanterCount = nullptr;
    Text* textPlanting = nullptr;
};

/// The widgets of one machine within its line's block.
struct DataCenterMachineItem {
    MACHINE_TYPE machineType;
    Image* imgMachineIcon = nullptr;
    Image* imgIsBuild = nullptr;
    Node* objBenefit = nullptr;
    Image* imgMachineBenefitIcon = nullptr;
    Text* textMachineBenefit = nullptr;
    Text* textIncome = nullptr;
    Text* textOutput = nullptr;
};

/// One production line: each of its machines, and what those that are built achieve side by side.
class DataCenterMachinesItem : public DataCenterItem {
public:
    DataCenterMachinesItem(DataCenterSources sources, int machineLineIndex);

    void OnRefresh() override;

    std::vector<DataCenterMachineItem> dataCenterMachineItems;
    Text* textIncome = nullptr;
    Text* textOutput = nullptr;

private:
    void RefreshLook(const DataCenterMachineItem& row) const;
    void ShowFigures(Text& income, Text& output, const std::string& perMinute, const std::string& seconds) const;

    int machineLineIndex;
};

}  // namespace merrodale
