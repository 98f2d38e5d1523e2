#pragma once

#include <memory>
#include <string>

namespace merrodale {

class AssetLibrary;
class RewardDataSo;
struct SceneState;

struct FestivalDataSo;
struct MachineDataSo;
struct ManagerDataSo;
struct OrderDataSo;
struct RebuildFactoryDataSo;
struct ShopDataSo;
struct ShoppingBusDataSo;
struct SmallTownAdministratorDataSo;
struct SmallTownDataSo;
struct TaskSystemDataSo;
struct TrainingDataSo;
struct VehicleDataSo;
struct VipInvestorDataSo;
struct WeedResearchDataSo;
struct ZoneWeedAreaDataSo;

/// The registry of tuning tables. They are loaded when it is created and never change, except that the host may replace
/// the remote list once at start-up. Daru Direv has missions of its own and shares every other table.
class GlobalConfigDataManager {
public:
    /// Throws for a table that is missing or malformed, naming the file and the field.
    GlobalConfigDataManager(const AssetLibrary& assets, const SceneState& sceneState);
    ~GlobalConfigDataManager();

    /// The remote value that InitData takes.
    static constexpr char kRemoteListKey[] = "remote_game_data";

    /// Replaces the built-in remote list by the host's. An empty or unusable text keeps the built-in one.
    void InitData(const std::string& remoteList);

    /// The value at a position of the remote list; 0 to 2 are the manager levels that a machine needs to evolve.
    int GetRemoteConfig(int id) const;

    /// Daru Direv's cycle, in seconds: the wait until it opens, the time it stays open, and the whole, which is
    /// positive.
    int WEST_WORLD_WAIT() const;
    int WEST_WORLD_OPEN_DURATION() const;
    int WEST_WORLD_ALL_TIME() const;

    /// The inline icons of the current map's coin and hire card.
    int GetCoinIcon() const;
    int GetHireCoinIcon() const;

    /// The missions of the current map.
    const TaskSystemDataSo& GetTaskSystemDataSo() const;

    const TrainingDataSo& GetTrainingDataSo() const;
    const ShopDataSo& GetShopDataSo() const;
    const RewardDataSo& GetRewardDataSo() const;
    const ZoneWeedAreaDataSo& GetZoneWeedAreaDataSo() const;
    const MachineDataSo& GetMachineDataSo() const;
    const VehicleDataSo& GetVehicleDataSo() const;
    const ManagerDataSo& GetManagerDataSo() const;
    const WeedResearchDataSo& GetWeedResearchDataSo() const;
    const RebuildFactoryDataSo& GetRebuildFactoryDataSo() const;
    const VipInvestorDataSo& GetVipInvestorDataSo() const;
    const ShoppingBusDataSo& GetShoppingBusDataSo() const;
    const FestivalDataSo& GetFestivalDataSo() const;
    const SmallTownDataSo& GetSmallTownDataSo() const;
    const SmallTownAdministratorDataSo& GetSmallTownAdministratorDataSo() const;
    const OrderDataSo& GetOrderDataSo() const;

private:
    struct Tables;

    const SceneState& sceneState;
    std::unique_ptr<Tables> tables;
};

}  // namespace merrodale
