#pragma once

namespace merrodale {

class GlobalDataManager;
class MachineLevelUpSo;
class ZoneWeedPickerTrainSo;
class ZoneWeedPlanterTrainSo;

/// The factory's coins per second, by which guests' payments, orders, rewards and offline earnings are all measured. It
/// is what the factory would earn if nothing ever stood idle, not what it is seen to earn.
class IncomeSo {
public:
    IncomeSo(const GlobalDataManager& globalData, const MachineLevelUpSo& machineLevelUpSo,
             const ZoneWeedPickerTrainSo& zoneWeedPickerTrainSo, const ZoneWeedPlanterTrainSo& zoneWeedPlanterTrainSo);

    /// The built machines and one worker of each kind, however many are hired.
    double GetCurrentTotalIncomePerSecond() const;
    double GetCurrentTotalMachineIncomePerSecond() const;
    /// In the small town's own coins.
    double GetCurrentTotalSmallTownIncomePerSecond() const;

private:
    const GlobalDataManager& globalData;
    const MachineLevelUpSo& machineLevelUpSo;
    const ZoneWeedPickerTrainSo& zoneWeedPickerTrainSo;
    const ZoneWeedPlanterTrainSo& zoneWeedPlanterTrainSo;
};

}  // namespace merrodale
