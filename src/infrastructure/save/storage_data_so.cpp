#include "infrastructure/save/storage_data_so.h"

#include <string_view>

#include "commerce/shop/shop_data.h"
#include "engine/core/archive.h"
#include "engine/storage/save_store.h"
#include "factory/fields/zone_weed_data.h"
#include "factory/machines/machine_data.h"
#include "factory/orders/order_data.h"
#include "factory/stores/zone_store_data.h"
#include "factory/vehicles/vehicle_data.h"
#include "infrastructure/analytics/log_data.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/game_time.h"
#include "infrastructure/save/save_checks.h"
#include "infrastructure/save/training.h"
#include "infrastructure/scene_state.h"
#include "modes/festival/festival_data.h"
#include "modes/small_town/small_town_data.h"
#include "modes/west_world/west_world_data.h"
#include "progression/boosts/money_up_data.h"
#include "progression/boosts/no_sleep_data.h"
#include "progression/boosts/speed_up_data.h"
#include "progression/managers/manager_data.h"
#include "progression/missions/task_system_data.h"
#include "progression/offers/offer_data.h"
#include "progression/offers/shopping_bus_data.h"
#include "progression/offers/vip_investor_data.h"
#include "progression/pass/pass_data.h"
#include "progression/rebuild/rebuild_factory_data.h"
#include "progression/rebuild/rebuild_factory_data_so.h"
#include "progression/research/weed_research_data.h"
#include "progression/tutorial/guide_data.h"

namespace merrodale {

namespace {

constexpr double kStartCoins = 200;
constexpr double kStartBuildingCards = 30;
constexpr double kStartSmallTownCoins = 2000;
constexpr int kWestWorldStartPickers = 3;
constexpr int kMaterialAfterRebuild = 3;

constexpr char kPassKey[] = "PASS_TASK_SYSTEM_DATA";

/// The key of a map's record, from the key that it has on the main map.
std::string MapKey(std::string_view mainKey, bool isInWestWorld) {
    if (!isInWestWorld) return std::string(mainKey);
    constexpr std::string_view kPrefix = "ES3_CACHE_";
    if (mainKey.starts_with(kPrefix)) mainKey.remove_prefix(kPrefix.size());
    return "ES3_CACHE_WEST_WORLD_" + std::string(mainKey);
}

/// Replaces a record by a new one, so that whoever still holds the old one cannot change it.
constexpr auto kRenew = []<class T>(std::string_view, T& field) {
    if constexpr (requires { typename T::element_type; }) {
        field = std::make_shared<typename T::element_type>();
    } else {
        field = T{};
    }
};

/// Fills in what the file has to say about a record; the rest keeps its default.
template <class T>
void Read(const SaveStore& store, const std::string& key, T& field) {
    if (const Json* json = store.Find(key)) Within(key, [&] { ReadJson(*json, field); });
}

}  // namespace

template <class Self, class Visit>
void StorageDataSo::VisitGlobalRecords(Self& hub, Visit visit) {
    visit("DIAMOND_BALANCE", hub.DiamondBalance);
    visit("AD_TICKET_BALANCE", hub.ADTicketBalance);
    visit("SMALL_TOWN_BALANCE", hub.SmallTownBalance);
    visit("SMALL_TOWN_EMPIRICAL", hub.SmallTownBuildEmpiricalBalance);
    visit("GAME_TIME", hub.GameTime);
    visit("BUILDING_CARD_BALANCE", hub.BuildingCardBalance);
    visit("SETTING_DATA", hub.SettingData);
    visit("SMALL_TOWN_MONEY_UP_DATA", hub.SmallTownExperienceUpData);
    visit("WEED_RESEARCH_DATA", hub.WeedResearchData);
    visit("GAME_DATA", hub.GameData);
    visit("REBUILD_FACTORY_DATA", hub.RebuildFactoryData);
    visit("GUIDE_DATA", hub.GuideData);
    visit("ES3_CACHE_SMALL_TOWN_DATA", hub.SmallTownData);
    visit("ES3_CACHE_WEED_CAKE_BALANCE", hub.WeedCakeBalance);
    visit("ES3_CACHE_WEED_WINE_BALANCE", hub.WeedWineBalance);
    visit("MATERIAL_OFFER_DATA", hub.MaterialOfferData);
    visit("ES3_CACHE_IV_AD_STATE", hub.AdState);
    visit("ES3_CACHE_DATE", hub.GameDate);
    visit("ES3_CACHE_RV_COUNT", hub.rvCount);
    visit("SPECIAL_PACKAGE_DATA", hub.SpecialPackageData);
    visit("SPECIAL_OFFER_DATA", hub.SpecialOfferData);
    visit("ES3_CACHE_WEST_WORLD_DATA", hub.WestWorldData);  // shared by both maps, despite its prefix
    visit("ES3_LOG_DATA", hub.LogData);
}

template <class Self, class Visit>
void StorageDataSo::VisitMapRecords(Self& hub, Visit visit) {
    visit("COIN_BALANCE", hub.CoinBalance);
    visit("SHOP_DATA", hub.ShopData);
    visit("TRAINING", hub.Training);
    visit("ZONE_WEED_DATA", hub.ZoneWeedData);
    visit("HIRE_CARD_BALANCE", hub.HireCardBalance);
    visit("MACHINE_DATA", hub.MachineData);
    visit("VEHICLE_DATA", hub.VehicleData);
    visit("MANAGER_DATA", hub.ManagerData);
    visit("ZONE_STORE_DATA", hub.ZoneStoreData);
    visit("TASK_SYSTEM_DATA", hub.TaskSystemData);
    visit("ORDER_DATA", hub.OrderData);
    visit("MONEY_UP_DATA", hub.MoneyUpData);
    visit("SPEED_UP_DATA", hub.SpeedUpData);
    visit("NO_SLEEP_DATA", hub.NoSleepData);
    visit("ES3_CACHE_SHOPPING_BUS_DATA", hub.ShoppingBusData);
    visit("ES3_CACHE_VIP_INVESTOR_DATA", hub.VipInvestorData);
    visit("ES3_CACHE_FESTIVAL_DATA", hub.FestivalData);
}

StorageDataSo::StorageDataSo(SaveStore& storage, const SceneState& sceneState, const Clock& clock,
                             const GlobalConfigDataManager& config, ReportError reportError)
    : Storage(storage), sceneState(sceneState), clock(clock), config(config), reportError(std::move(reportError)) {
    UseGlobalDefaults();
    UseMapDefaults(false);
}

void StorageDataSo::Initialize() {
    if (TryInitializeData(&SaveStore::Open) || TryInitializeData(&SaveStore::OpenPrevious)) return;
    InitializeData();
}

bool StorageDataSo::TryInitializeData(void (SaveStore::*open)()) {
    try {
        (Storage.*open)();
        InitializeData();
        return true;
    } catch (const std::exception& error) {
        ReportLoadError(error);
        Storage.SetAsideDamaged();
        return false;
    }
}

void StorageDataSo::InitializeData() {
    UseGlobalDefaults();
    VisitGlobalRecords(*this, [this](const char* key, auto& field) { Read(Storage, key, field); });
    InitGameData();
    CheckGlobalRecords(*this, config);
    CheckMapRecords(*this, config);

    for (const SETTING_TYPE setting : EnumValues<SETTING_TYPE>()) {
        SettingData.FindOrAdd(setting, true);
    }
    GuideData->AddLocalHaveNotGuide();
    RebuildFactoryData->MoveTo(static_cast<int>(GameData->RebuildLevel));
    RestartStalledTutorial();
    CheckData();
    ResetCountDowns();
    isInit = true;
}

void StorageDataSo::InitGameData() {
    ReadMapRecords(false);
    Read(Storage, kPassKey, PassData);
}

void StorageDataSo::InitializeWestWorldData() {
    try {
        ReadMapRecords(true);
        CheckMapRecords(*this, config);
    } catch (const std::exception& error) {
        ReportLoadError(error);
        UseMapDefaults(true);
    }
    VehicleData->FixWestWorldData();
}

void StorageDataSo::ReadMapRecords(bool isInWestWorld) {
    UseMapDefaults(isInWestWorld);
    VisitMapRecords(*this, [&](const char* key, auto& field) { Read(Storage, MapKey(key, isInWestWorld), field); });
    ManagerData->FixData();
}

void StorageDataSo::UseGlobalDefaults() {
    VisitGlobalRecords(*this, kRenew);
    BuildingCardBalance->Amount = kStartBuildingCards;
    SmallTownBalance->Amount = kStartSmallTownCoins;
    WeedCakeBalance->MaxAmount = CommonType::WEED_CAKE_INIT_CAPACITY;
    WeedWineBalance->MaxAmount = CommonType::WEED_WINE_INIT_CAPACITY;
    GameTime->latestTimestamp = clock.Now();
    for (const SETTING_TYPE setting : EnumValues<SETTING_TYPE>()) {
        SettingData.Set(setting, true);
    }
}

void StorageDataSo::UseMapDefaults(bool isInWestWorld) {
    holdsWestWorld = isInWestWorld;
    VisitMapRecords(*this, kRenew);
    CoinBalance->Amount = kStartCoins;
    if (isInWestWorld) {
        Training->CollectionHireCount = kWestWorldStartPickers;
    } else {
        kRenew(kPassKey, PassData);
    }
}

// The file's countdowns are as old as the file, and the offline dialog reads them before the first tick.
void StorageDataSo::ResetCountDowns() {
    const std::int64_t now = clock.Now();
    MoneyUpData->ResetCountDown(now);
    SpeedUpData->ResetCountDown(now);
    NoSleepData->ResetCountDown(now);
    ShopData->ResetCountDown(now);
    SmallTownExperienceUpData->ResetCountDown(now);
    GameData->ResetNoAdCountDown(now);
}

// A player who left between the welcome and the first hire has a factory in which nothing happens, and no step that
// says so.
void StorageDataSo::RestartStalledTutorial() {
    const auto isDone = [this](GUIDE_STEP step) { return GuideData->GuideSteps.At(step); };
    if (isDone(GUIDE_STEP::STEP_0) && !isDone(GUIDE_STEP::STEP_PLANTATION_2) && Training->CollectionHireCount <= 0) {
        GuideData = std::make_shared<merrodale::GuideData>();
    }
}

void StorageDataSo::CheckData() {
    if (GameData->RebuildLevel > 0 || MachineData->At(MACHINE_TYPE::BAGGING_2).IsBuilt) WestWorldData->IsOpen = true;
}

void StorageDataSo::ReportLoadError(const std::exception& error) const {
    LogWarning("The save file is damaged: {}", error.what());
    reportError(std::string("Message:LoadError ") + error.what() + "; Data:" + Storage.RawTextOnDisk());
}

void StorageDataSo::ChangeStoreData(bool isInWestWorld) {
    if (isInWestWorld) {
        InitializeWestWorldData();
    } else {
        InitGameData();
    }
    ResetCountDowns();
}

void StorageDataSo::Save() {
    if (!isInit || sceneState.isLoadingScene) return;
    Json records = LiveRecords();
    for (auto& [key, value] : records.AsObject()) {
        Storage.Set(key, std::move(value));
    }
    try {
        Storage.Sync();
    } catch (const StorageError& error) {
        LogWarning("The game could not be saved: {}", error.what());
        reportError(std::string("Message:SaveError ") + error.what() + "; Data:" + Storage.RawText());
        return;
    }
    saved.Raise();
}

Json StorageDataSo::LiveRecords() const {
    Json records;
    VisitGlobalRecords(*this, [&](const char* key, const auto& field) { records.Set(key, ToJson(field)); });
    VisitMapRecords(
        *this, [&](const char* key, const auto& field) { records.Set(MapKey(key, holdsWestWorld), ToJson(field)); });
    if (!holdsWestWorld) records.Set(kPassKey, ToJson(PassData));
    return records;
}

Json StorageDataSo::Snapshot() const {
    Json file = Json::Parse(Storage.RawText());
    Json records = LiveRecords();
    for (auto& [key, value] : records.AsObject()) {
        file.Set(key, std::move(value));
    }
    return file;
}

void StorageDataSo::ClearWestWorldData() {
    VisitMapRecords(*this, [this](const char* key, const auto&) { Storage.Delete(MapKey(key, true)); });
    GameTime->latestWestWorldTimestamp = 0;
    WestWorldData->ClearMilestoneData();
}

void StorageDataSo::ResetUserData() {
    const auto& rebuilds = config.GetRebuildFactoryDataSo().RebuildFactoryDataObjects;
    CoinBalance->Reset(rebuilds.at(static_cast<std::size_t>(GameData->RebuildLevel - 1)).RebuildInitialCoins);
    ZoneStoreData->Reset();
    ZoneStoreData->At(ZONE_STORE_TYPE::ZONE_STORE_MATERIAL_AREA_1).IncrAmount(kMaterialAfterRebuild);
    VehicleData->Reset();
    VehicleData->VehicleStates.At(VEHICLE_TYPE::VEHICLE_A)->Quantity = 1;
    OrderData->Reset();
    MachineData->Reset();
    Training->Reset();
    Training->CollectionHireCount = 1;
    ZoneWeedData->Reset();
    Save();
}

}  // namespace merrodale
