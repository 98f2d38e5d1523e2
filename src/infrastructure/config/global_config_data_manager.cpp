/*
 * Builds the tuning tables in one go and hands them out by const reference. The constructor
 * creates Tables, whose members are built from the asset library, so a table that throws stops
 * construction. InitData may then swap the remote list, which the West World cycle getters read by
 * fixed position. The icon and mission getters look at the shared scene state on each call, so
 * their answers follow the current map.
 */
#include "infrastructure/config/global_config_data_manager.h"

#include "commerce/rewards/reward_data_so.h"
#include "commerce/shop/shop_data_so.h"
#include "engine/core/log.h"
#include "factory/fields/training_data_so.h"
#include "factory/fields/zone_weed_area_data_so.h"
#include "factory/machines/machine_data_so.h"
#include "factory/orders/order_data_so.h"
#include "factory/vehicles/vehicle_data_so.h"
#include "infrastructure/config/load_table.h"
#include "infrastructure/helpers/json_tool.h"
#include "infrastructure/helpers/text_icons.h"
#include "infrastructure/scene_state.h"
#include "modes/festival/festival_data_so.h"
#include "modes/small_town/small_town_administrator_data_so.h"
#include "modes/small_town/small_town_data_so.h"
#include "progression/managers/manager_data_so.h"
#include "progression/missions/task_system_data_so.h"
#include "progression/offers/ad_spot_data_so.h"
#include "progression/rebuild/rebuild_factory_data_so.h"
#include "progression/research/weed_research_data_so.h"

namespace merrodale {
namespace {

/// The remote list is read by position; the id only labels an entry for whoever edits it.
struct RemoteConfigItem {
    int ConfigId = 0;
    int ConfigValue = 0;

    void Serialize(Archive& archive) { ARCHIVE(archive, ConfigId, ConfigValue); }
};
using RemoteList = std::vector<RemoteConfigItem>;

struct RemoteConfigDataSo {
    RemoteList RemoteConfig;
};

// Positions count from zero, so reading the last of these takes a list of at least six entries.
constexpr int kWestWorldWait = 3;
constexpr int kWestWorldOpenDuration = 4;
constexpr int kWestWorldAllTime = 5;

// The length test comes first and guards the index: five entries fail, and so do six whose last
// value is 0. Passing it also means that positions 3 and 4 can be read.
bool IsUsable(const RemoteList& list) {
    return std::ssize(list) > kWestWorldAllTime && list[kWestWorldAllTime].ConfigValue > 0;
}

}  // namespace

struct GlobalConfigDataManager::Tables {
    explicit Tables(const AssetLibrary& assets) : assets(assets) {}

    // Must stay the first member. Members are initialised in declaration order, and the
    // initialisers below read this reference.
    const AssetLibrary& assets;
    TrainingDataSo trainingDataSo{assets};
    ShopDataSo shopDataSo{assets};
    RewardDataSo rewardDataSo{assets};
    ZoneWeedAreaDataSo zoneWeedAreaDataSo{assets};
    MachineDataSo machineDataSo{assets};
    VehicleDataSo vehicleDataSo{assets};
    ManagerDataSo managerDataSo{assets};
    WeedResearchDataSo weedResearchDataSo{assets};
    RebuildFactoryDataSo rebuildFactoryDataSo{assets};
    VipInvestorDataSo vipInvestorDataSo{assets};
    ShoppingBusDataSo shoppingBusDataSo{assets};
    FestivalDataSo festivalDataSo{assets};
    SmallTownDataSo smallTownDataSo{assets};
    SmallTownAdministratorDataSo smallTownAdministratorDataSo{assets};
    OrderDataSo orderDataSo{assets};
    // Both mission tables are built up front from the same type, differing in the table name, so a
    // change of map only changes which one is handed out.
    TaskSystemDataSo taskSystemDataSo{assets, "TaskSystemConfig"};
    TaskSystemDataSo westWorldTaskSystemDataSo{assets, "WestWorldTaskSystemConfig"};
    RemoteConfigDataSo remoteConfigDataSo{LoadTable<RemoteList>(assets, "RemoteConfigConfig")};
};

// The scene state is kept by reference and read again in later calls, so it must outlive this
// object.
GlobalConfigDataManager::GlobalConfigDataManager(const AssetLibrary& assets, const SceneState& sceneState)
    : sceneState(sceneState), tables(std::make_unique<Tables>(assets)) {}

// Defined here because Tables is an incomplete type in the header, and the unique_ptr needs the
// full type to delete it.
GlobalConfigDataManager::~GlobalConfigDataManager() = default;

// A value read before this call comes from the built-in list, so a caller that keeps a copy from
// then will not see the host's. Empty text returns without a warning, as it means that the host
// has set nothing to parse.
void GlobalConfigDataManager::InitData(const std::string& remoteList) {
    if (remoteList.empty()) return;
    const auto list = JsonTool::JsonToObject<RemoteList>(remoteList);
    // The list is replaced whole, not merged: if the host sends six entries, only positions 0 to 5
    // can be read afterwards, whatever the built-in list held.
    if (list && IsUsable(*list)) {
        tables->remoteConfigDataSo.RemoteConfig = *list;
    } else {
        LogWarning("The remote value {} is unusable; keeping the built-in list", kRemoteListKey);
    }
}

// A position past the end throws std::out_of_range. A negative id does too, because it converts to
// a huge unsigned index.
int GlobalConfigDataManager::GetRemoteConfig(int id) const {
    return tables->remoteConfigDataSo.RemoteConfig.at(id).ConfigValue;
}

int GlobalConfigDataManager::WEST_WORLD_WAIT() const {
    return GetRemoteConfig(kWestWorldWait);
}

int GlobalConfigDataManager::WEST_WORLD_OPEN_DURATION() const {
    return GetRemoteConfig(kWestWorldOpenDuration);
}

int GlobalConfigDataManager::WEST_WORLD_ALL_TIME() const {
    return GetRemoteConfig(kWestWorldAllTime);
}

int GlobalConfigDataManager::GetCoinIcon() const {
    return sceneState.isInWestWorld ? kWestWorldCoinIcon : kCoinIcon;
}

int GlobalConfigDataManager::GetHireCoinIcon() const {
    return sceneState.isInWestWorld ? kWestWorldHireCardIcon : kHireCardIcon;
}

// The choice is made at the time of the call. A reference kept across a change of map still points
// to the earlier map's missions.
const TaskSystemDataSo& GlobalConfigDataManager::GetTaskSystemDataSo() const {
    return sceneState.isInWestWorld ? tables->westWorldTaskSystemDataSo : tables->taskSystemDataSo;
}

const TrainingDataSo& GlobalConfigDataManager::GetTrainingDataSo() const {
    return tables->trainingDataSo;
}

const ShopDataSo& GlobalConfigDataManager::GetShopDataSo() const {
    return tables->shopDataSo;
}

const RewardDataSo& GlobalConfigDataManager::GetRewardDataSo() const {
    return tables->rewardDataSo;
}

const ZoneWeedAreaDataSo& GlobalConfigDataManager::GetZoneWeedAreaDataSo() const {
    return tables->zoneWeedAreaDataSo;
}

const MachineDataSo& GlobalConfigDataManager::GetMachineDataSo() const {
    return tables->machineDataSo;
}

const VehicleDataSo& GlobalConfigDataManager::GetVehicleDataSo() const {
    return tables->vehicleDataSo;
}

const ManagerDataSo& GlobalConfigDataManager::GetManagerDataSo() const {
    return tables->managerDataSo;
}

const WeedResearchDataSo& GlobalConfigDataManager::GetWeedResearchDataSo() const {
    return tables->weedResearchDataSo;
}

const RebuildFactoryDataSo& GlobalConfigDataManager::GetRebuildFactoryDataSo() const {
    return tables->rebuildFactoryDataSo;
}

const VipInvestorDataSo& GlobalConfigDataManager::GetVipInvestorDataSo() const {
    return tables->vipInvestorDataSo;
}

const ShoppingBusDataSo& GlobalConfigDataManager::GetShoppingBusDataSo() const {
    return tables->shoppingBusDataSo;
}

const FestivalDataSo& GlobalConfigDataManager::GetFestivalDataSo() const {
    return tables->festivalDataSo;
}

const SmallTownDataSo& GlobalConfigDataManager::GetSmallTownDataSo() const {
    return tables->smallTownDataSo;
}

const SmallTownAdministratorDataSo& GlobalConfigDataManager::GetSmallTownAdministratorDataSo() const {
    return tables->smallTownAdministratorDataSo;
}

const OrderDataSo& GlobalConfigDataManager::GetOrderDataSo() const {
    return tables->orderDataSo;
}

}  // namespace merrodale
