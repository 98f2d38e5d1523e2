#include "infrastructure/save/storage_data_so.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

#include "commerce/shop/shop_data.h"
#include "commerce/shop/shop_data_so.h"
#include "commerce/shop/shop_so.h"
#include "engine/core/archive.h"
#include "engine/core/numbers.h"
#include "engine/storage/save_store.h"
#include "factory/fields/zone_weed_data.h"
#include "factory/machines/machine_data.h"
#include "factory/orders/order_data.h"
#include "factory/orders/order_state_so.h"
#include "factory/stores/zone_store_data.h"
#include "factory/vehicles/vehicle_data.h"
#include "infrastructure/analytics/log_data.h"
#include "infrastructure/common_type/save_keys.h"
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
#include "progression/boosts/money_up_so.h"
#include "progression/boosts/no_sleep_data.h"
#include "progression/boosts/speed_up_data.h"
#include "progression/managers/manager_data.h"
#include "progression/missions/task_system_data.h"
#include "progression/offers/ad_spot_data_so.h"
#include "progression/offers/offer_data.h"
#include "progression/offers/shopping_bus_data.h"
#include "progression/offers/vip_investor_data.h"
#include "progression/pass/pass_data.h"
#include "progression/rebuild/rebuild_factory_data.h"
#include "progression/rebuild/rebuild_factory_data_so.h"
#include "progression/research/weed_research_data.h"
#include "progression/research/weed_research_data_so.h"
#include "progression/tutorial/guide_data.h"

namespace merrodale {

using namespace CommonType;

namespace {

constexpr double kStartCoins = 200;
constexpr double kStartBuildingCards = 30;
constexpr double kStartSmallTownCoins = 2000;
constexpr int kWestWorldStartPickers = 3;
constexpr int kMaterialAfterRebuild = 3;
// The two clocks are read a moment apart, so that what one frame finds wavers a hair either way: a calendar clock that
// has run ahead by no more than this is still made up for by the next that falls behind.
constexpr std::int64_t kClocksWaverMilliseconds = 50;

std::int64_t SaturatingMultiply(std::int64_t seconds, std::int64_t by) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    return seconds > kMost / by ? kMost : seconds < -kMost / by ? -kMost : seconds * by;
}

/// The least that a clock gone forward leaves of `behind`, the set-backs below a second that the countdowns have yet to
/// take: it runs them out as it says, but takes none of those, which would have them lose less than their ends say;
/// below 0, where they are ahead of the time played, it takes the waver and no more.
std::int64_t LeastAfterClockForward(std::int64_t behind) {
    return behind > 0 ? behind - kClocksWaverMilliseconds : std::min(behind, -kClocksWaverMilliseconds);
}

/// The whole seconds of a clock's milliseconds, as `Clock::Now` gives them.
std::int64_t WholeSeconds(std::int64_t milliseconds) {
    return milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
}

/// A record that each map has for itself.
struct MapKeys {
    const char* Of(bool isInWestWorld) const { return isInWestWorld ? westWorld : main; }

    const char* main;
    const char* westWorld;
};

/// Replaces a record by a new one, so that whoever still holds the old one cannot change it.
constexpr auto kRenew = []<class T>(const auto& /*key*/, T& field) {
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
    visit(ES3_CACHE_DIAMOND_BALANCE, hub.DiamondBalance);
    visit(ES3_CACHE_AD_TICKET_BALANCE, hub.ADTicketBalance);
    visit(ES3_CACHE_SMALL_TOWN_BALANCE, hub.SmallTownBalance);
    visit(ES3_CACHE_SMALL_TOWN_EMPIRICAL, hub.SmallTownBuildEmpiricalBalance);
    visit(ES3_CACHE_GAME_TIME, hub.GameTime);
    visit(ES3_CACHE_BUILDING_CARD_BALANCE, hub.BuildingCardBalance);
    visit(ES3_CACHE_SETTING_DATA, hub.SettingData);
    visit(ES3_CACHE_SMALL_TOWN_MONEY_UP_DATA, hub.SmallTownExperienceUpData);
    visit(ES3_CACHE_WEED_RESEARCH_DATA, hub.WeedResearchData);
    visit(ES3_CACHE_GAME_DATA, hub.GameData);
    visit(ES3_CACHE_REBUILD_FACTORY_DATA, hub.RebuildFactoryData);
    visit(ES3_CACHE_GUIDE_DATA, hub.GuideData);
    visit(ES3_CACHE_SMALL_TOWN_DATA, hub.SmallTownData);
    visit(ES3_CACHE_WEED_CAKE_BALANCE, hub.WeedCakeBalance);
    visit(ES3_CACHE_WEED_WINE_BALANCE, hub.WeedWineBalance);
    visit(ES3_CACHE_MATERIAL_OFFER_DATA, hub.MaterialOfferData);
    visit(ES3_CACHE_IV_AD_STATE, hub.AdState);
    visit(ES3_CACHE_DATE, hub.GameDate);
    visit(ES3_CACHE_RV_COUNT, hub.rvCount);
    visit(ES3_CACHE_SPECIAL_PACKAGE_DATA, hub.SpecialPackageData);
    visit(ES3_CACHE_SPECIAL_OFFER_DATA, hub.SpecialOfferData);
    visit(ES3_CACHE_WEST_WORLD_DATA, hub.WestWorldData);  // shared by both maps, despite its prefix
    visit(ES3_LOG_DATA, hub.LogData);
}

template <class Self, class Visit>
void StorageDataSo::VisitMapRecords(Self& hub, Visit visit) {
    visit(MapKeys{ES3_CACHE_COIN_BALANCE, ES3_CACHE_WEST_WORLD_COIN_BALANCE}, hub.CoinBalance);
    visit(MapKeys{ES3_CACHE_SHOP_DATA, ES3_CACHE_WEST_WORLD_SHOP_DATA}, hub.ShopData);
    visit(MapKeys{ES3_CACHE_TRAINING, ES3_CACHE_WEST_WORLD_TRAINING}, hub.Training);
    visit(MapKeys{ES3_CACHE_ZONE_WEED_DATA, ES3_CACHE_WEST_WORLD_ZONE_WEED_DATA}, hub.ZoneWeedData);
    visit(MapKeys{ES3_CACHE_HIRE_CARD_BALANCE, ES3_CACHE_WEST_WORLD_HIRE_CARD_BALANCE}, hub.HireCardBalance);
    visit(MapKeys{ES3_CACHE_MACHINE_DATA, ES3_CACHE_WEST_WORLD_MACHINE_DATA}, hub.MachineData);
    visit(MapKeys{ES3_CACHE_VEHICLE_DATA, ES3_CACHE_WEST_WORLD_VEHICLE_DATA}, hub.VehicleData);
    visit(MapKeys{ES3_CACHE_MANAGER_DATA, ES3_CACHE_WEST_WORLD_MANAGER_DATA}, hub.ManagerData);
    visit(MapKeys{ES3_CACHE_ZONE_STORE_DATA, ES3_CACHE_WEST_WORLD_ZONE_STORE_DATA}, hub.ZoneStoreData);
    visit(MapKeys{ES3_CACHE_TASK_SYSTEM_DATA, ES3_CACHE_WEST_WORLD_TASK_SYSTEM_DATA}, hub.TaskSystemData);
    visit(MapKeys{ES3_CACHE_ORDER_DATA, ES3_CACHE_WEST_WORLD_ORDER_DATA}, hub.OrderData);
    visit(MapKeys{ES3_CACHE_MONEY_UP_DATA, ES3_CACHE_WEST_WORLD_MONEY_UP_DATA}, hub.MoneyUpData);
    visit(MapKeys{ES3_CACHE_SPEED_UP_DATA, ES3_CACHE_WEST_WORLD_SPEED_UP_DATA}, hub.SpeedUpData);
    visit(MapKeys{ES3_CACHE_NO_SLEEP_DATA, ES3_CACHE_WEST_WORLD_NO_SLEEP_DATA}, hub.NoSleepData);
    visit(MapKeys{ES3_CACHE_SHOPPING_BUS_DATA, ES3_CACHE_WEST_WORLD_SHOPPING_BUS_DATA}, hub.ShoppingBusData);
    visit(MapKeys{ES3_CACHE_VIP_INVESTOR_DATA, ES3_CACHE_WEST_WORLD_VIP_INVESTOR_DATA}, hub.VipInvestorData);
    visit(MapKeys{ES3_CACHE_FESTIVAL_DATA, ES3_CACHE_WEST_WORLD_FESTIVAL_DATA}, hub.FestivalData);
}

StorageDataSo::StorageDataSo(SaveStore& storage, const SceneState& sceneState, const Clock& clock,
                             const GlobalConfigDataManager& config, ReportError reportError, CountDownLengths lengths)
    : Storage(storage),
      sceneState(sceneState),
      clock(clock),
      config(config),
      reportError(std::move(reportError)),
      lengths(std::move(lengths)) {
    UseGlobalDefaults();
    UseMapDefaults(false);
}

void StorageDataSo::Initialize() {
    if (const char* told = LoadBestFile()) loadFailedSE.Raise(told);
}

// The newest file that is whole wins. Failing that, a file whose main map is sound beats a new game, and its Daru Direv
// starts afresh, as on entering; the newest such file, for it holds the most progress.
const char* StorageDataSo::LoadBestFile() {
    const Playable newest = Load(&SaveStore::Open, true);
    if (newest == Playable::Everything) return nullptr;
    if (Storage.HoldsPrevious()) return Settle(newest, "load_failed_west_world");  // there is no newer file
    if (newest == Playable::Nothing) {
        Storage.SetAsideDamaged();
        return Settle(Load(&SaveStore::OpenPrevious, true), "load_failed_previous");
    }
    // Only Daru Direv's records are damaged. A whole previous file is better, but no previous file is not; the newest
    // goes aside at the next save.
    if (Load(&SaveStore::OpenPrevious, true) == Playable::Everything && Storage.FoundFile()) {
        return "load_failed_previous";
    }
    Storage.SetAsideDamaged();  // the previous file, if any, which is no better
    return Settle(Load(&SaveStore::Open, false), "load_failed_west_world");
}

StorageDataSo::Playable StorageDataSo::Load(void (SaveStore::*open)(), bool reportsDamage) {
    try {
        (Storage.*open)();
        InitializeData();
    } catch (const std::exception& error) {
        if (reportsDamage) ReportLoadError(error);
        return Playable::Nothing;
    }
    try {
        CheckWestWorldRecords();
    } catch (const std::exception& error) {
        if (reportsDamage) ReportLoadError(error);
        return Playable::MainMap;
    }
    return Playable::Everything;
}

const char* StorageDataSo::Settle(Playable loaded, const char* toldWhenPlayed) {
    if (loaded == Playable::Nothing) {
        Storage.SetAsideDamaged();
        InitializeData();
        return "load_failed_new_game";
    }
    if (loaded == Playable::MainMap) ForgetWestWorldMap();
    return Storage.FoundFile() ? toldWhenPlayed : "load_failed_new_game";
}

// Daru Direv's records are read only on entering it, but a file that is damaged there must be found at the start,
// while the previous file is still there to take its place.
void StorageDataSo::CheckWestWorldRecords() const {
    StorageDataSo westWorld(Storage, sceneState, clock, config, {});
    westWorld.ReadMapRecords(true);
    CheckMapRecords(westWorld, config);
}

// The file is kept whole at the next save, and the next entry finds none of that map's records, so starts it afresh.
void StorageDataSo::ForgetWestWorldMap() {
    Storage.SetAsideAtNextSync();
    VisitMapRecords(*this, [this](MapKeys keys, const auto&) { Storage.Delete(keys.westWorld); });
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
    TakeOverTimePlayed();
    CountClockSetBack(clock.Now());
    CatchUpWithClock();
    isInit = true;
}

// The file's countdowns have lost the time played up to the last save but for the rest that it kept past the clock of
// its last tick, and this launch has played on since its first frame. They are looked at as at the whole second that
// the time played has reached, as if the clock had stood there at that tick, so that a set-back since is counted from
// it; the part of a second over, less the part that the clock now stands in, waits for the next set-back, as it would
// during play. A clock gone forward since runs them out as it says, and that takes the rest with it: so it takes the
// launch's own time as well, which a set-back must not give back.
void StorageDataSo::TakeOverTimePlayed() {
    constexpr std::int64_t kLongestRest = 3000;
    clockBehindMilliseconds = 0;
    const std::int64_t savedClock = GameTime->clockAtLastTick;
    // An older file, or one written before the first tick.
    if (savedClock == 0 || GameTime->countDownsBehindMilliseconds == 0) return;
    const std::int64_t playedSinceLaunch =
        lastReading ? SaturatingSubtract(lastReading->played, launchReading->played) : 0;
    const std::int64_t rest =
        SaturatingAdd(std::max(GameTime->countDownsBehindMilliseconds, -kLongestRest), playedSinceLaunch);
    const std::int64_t reached = SaturatingAdd(savedClock, WholeSeconds(rest));
    GameTime->clockAtLastTick = reached;
    FollowClockWithSharedRecords(reached);
    const std::int64_t nowMilliseconds = clock.NowMilliseconds();
    const std::int64_t now = WholeSeconds(nowMilliseconds);
    const std::int64_t ahead = std::clamp<std::int64_t>(SaturatingSubtract(now, reached), 0, kLongestRest);
    clockBehindMilliseconds = rest - WholeSeconds(rest) * 1000 - (nowMilliseconds - now * 1000) - ahead * 1000;
    if (ahead > 0) clockBehindMilliseconds = std::max(clockBehindMilliseconds, -kClocksWaverMilliseconds);
    // The clock has gone forward from where the countdowns stand: what was waiting at the save waits on.
    if (nowMilliseconds >= SaturatingAdd(SaturatingMultiply(savedClock, 1000), rest)) {
        clockBehindMilliseconds =
            std::max(clockBehindMilliseconds, LeastAfterClockForward(GameTime->setBackWaitingMilliseconds));
    }
}

void StorageDataSo::InitGameData() {
    ReadMapRecords(false);
    Read(Storage, ES3_CACHE_PASS_DATA, PassData);
}

void StorageDataSo::InitializeWestWorldData() {
    try {
        ReadMapRecords(true);
        CheckMapRecords(*this, config);
    } catch (const std::exception& error) {
        ReportLoadError(error);
        Storage.SetAsideAtNextSync();
        UseMapDefaults(true);
    }
    VehicleData->FixWestWorldData();
}

void StorageDataSo::ReadMapRecords(bool isInWestWorld) {
    UseMapDefaults(isInWestWorld);
    VisitMapRecords(*this, [&](MapKeys keys, auto& field) { Read(Storage, keys.Of(isInWestWorld), field); });
    ManagerData->FixData();
}

void StorageDataSo::UseGlobalDefaults() {
    VisitGlobalRecords(*this, kRenew);
    BuildingCardBalance->Amount = kStartBuildingCards;
    SmallTownBalance->Amount = kStartSmallTownCoins;
    WeedCakeBalance->MaxAmount = WEED_CAKE_INIT_CAPACITY;
    WeedWineBalance->MaxAmount = WEED_WINE_INIT_CAPACITY;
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
        kRenew(ES3_CACHE_PASS_DATA, PassData);
    }
}

void StorageDataSo::FollowTimePlayed(std::int64_t clockMilliseconds, std::int64_t playedMilliseconds) {
    if (lastReading) {
        const std::int64_t played = SaturatingSubtract(playedMilliseconds, lastReading->played);
        const std::int64_t advance = SaturatingSubtract(clockMilliseconds, lastReading->clock);
        // A clock gone forward leaves waiting the set-backs that the countdowns have yet to take. A rest below the
        // waver that a launch took over is only made up for by a set-back, as the clock stood ahead of the time played
        // by that much already.
        clockBehindMilliseconds = std::max(SaturatingAdd(clockBehindMilliseconds, SaturatingSubtract(played, advance)),
                                           LeastAfterClockForward(clockBehindMilliseconds));
    }
    if (!lastReading) launchReading = {clockMilliseconds, playedMilliseconds};
    lastReading = {clockMilliseconds, playedMilliseconds};
    // The rest, below a second, waits for the next set-back, so that rounding to whole seconds makes none and hides
    // none.
    const std::int64_t back = clockBehindMilliseconds / 1000;
    if (back <= 0) return;
    clockBehindMilliseconds %= 1000;
    if (isInit) TakeClockSetBack(back);
}

// The shared records are looked at as if the clock had not gone back, and then at the clock, which takes each end back
// by as much; the held map's the same way, as a set-back counted against them. During a scene move the held map's
// records are about to go to the file, or have just been read in before the move ends, and the first tick after it
// gives them what was counted against them.
void StorageDataSo::TakeClockSetBack(std::int64_t back) {
    // It is not to be counted again at the next tick, nor at the next load; nor is the part of a second that waits for
    // the next set-back, and that may leave the clock short of the tick's by a second.
    const std::int64_t now = clock.Now();
    if (GameTime->clockAtLastTick != 0) {
        GameTime->clockAtLastTick = std::min(SaturatingSubtract(GameTime->clockAtLastTick, back), now);
    }
    GameTime->CountSetBackAgainst(false, back);
    GameTime->CountSetBackAgainst(true, back);
    // The countdowns stand where they were last looked at, and never grow: where that was later than the clock as it
    // was before the set-back, they have taken the seconds between as well, which the rest waiting no longer holds.
    const std::int64_t before = SaturatingAdd(now, back);
    if (!sceneState.isLoadingScene && lookedAt > before) {
        const std::int64_t taken = std::min<std::int64_t>(lookedAt - before, 2);
        clockBehindMilliseconds -= taken * 1000;
        // The other map's take them when they are read in.
        GameTime->CountSetBackAgainst(!holdsWestWorld, taken);
    }
    FollowClockWithSharedRecords(before);
    FollowClockWithSharedRecords(now);
    if (!sceneState.isLoadingScene) FollowClock(now);
}

void StorageDataSo::CountClockSetBack(std::int64_t now) {
    const std::int64_t back = GameTime->CountSetBack(now);
    // Gone back in the moment between a frame's look at the clock and this one: the next frame need not see it again.
    if (isInit && lastReading && back > 0) {
        constexpr std::int64_t kLongestInMilliseconds = std::numeric_limits<std::int64_t>::max() / 1000;
        lastReading->clock = SaturatingSubtract(lastReading->clock, std::min(back, kLongestInMilliseconds) * 1000);
    }
}

// The countdowns read in are as old as the file, and the offline dialog reads them before the first tick. That also
// looks at each countdown that the file did not hold, before anything reads it.
void StorageDataSo::CatchUpWithClock() {
    FollowClock(clock.Now());
}

// The held map's records have not seen a set-back that was counted against them while they lay in the file, or during a
// move, which a clock that went forward since would hide from them: they are first looked at as if the clock had not
// gone back, and then at the clock.
void StorageDataSo::FollowClock(std::int64_t now) {
    std::int64_t& unseen = GameTime->SetBackUnseenBy(holdsWestWorld);
    if (unseen > 0) FollowClockWithMapRecords(SaturatingAdd(now, unseen));
    FollowClockWithMapRecords(now);
    FollowClockWithSharedRecords(now);
    unseen = 0;
    lookedAt = now;
}

// A countdown or a window that the file did not hold has, at its first look, no more than it could ever have by the
// rules: a boost that adverts feed its most, and a window its length (or the boost's that stretches it).
void StorageDataSo::FollowClockWithMapRecords(std::int64_t now) const {
    using namespace CommonType;
    const bool isDebugBuild = lengths.isDebugBuild;
    MoneyUpData->ResetCountDown(now, MoneyUpSo::MoneyUpLimitedTime(isDebugBuild),
                                MoneyUpSo::MoneyUpCanClaimBoxTime(isDebugBuild));
    SpeedUpData->ResetCountDown(now);
    SpeedUpData->FollowClock(now, std::max(SPEED_UP_SHOW_DURATION, SPEED_UP_DURATION));
    NoSleepData->ResetCountDown(now);
    NoSleepData->FollowClock(now, std::max(NO_SLEEP_SHOW_DURATION, NO_SLEEP_DURATION));
    for (const ShopObject& product : config.GetShopDataSo().ShopObjects) {
        ShopData->GetShopStateObjectByProductId(product.ProductId)
            ->ResetCanPurchaseCountDown(now, product.GetPurchaseDuration(lengths.isDebugBuild));
    }
    ShopData->ResetCountDown(now, ShopSo::BoxAdDuration(isDebugBuild));
    OrderData->FollowClock(now, lengths.orderWait ? lengths.orderWait() : OrderStateSo::BaseWaitingSecond);
    FestivalData->FollowClock(now);
    for (const auto& [spot, timings] :
         {std::pair<BaseAdSpotData*, const AdSpotDataSo*>{ShoppingBusData.get(), &config.GetShoppingBusDataSo()},
          {VipInvestorData.get(), &config.GetVipInvestorDataSo()}}) {
        spot->ResetCountDown(now, timings->KeepTime(isDebugBuild), timings->LongestIntervalTime(isDebugBuild));
    }
}

void StorageDataSo::FollowClockWithSharedRecords(std::int64_t now) const {
    using namespace CommonType;
    const bool isDebugBuild = lengths.isDebugBuild;
    GameData->ResetNoAdCountDown(now);
    SmallTownExperienceUpData->ResetCountDown(now, MoneyUpSo::MoneyUpLimitedTime(isDebugBuild),
                                              MoneyUpSo::MoneyUpCanClaimBoxTime(isDebugBuild));
    // A level is researched from the one below it, whose row says how long that takes.
    const std::vector<WeedResearchDataObject>& researchRows = config.GetWeedResearchDataSo().WeedResearchDataObjects;
    for (const auto& [level, research] : WeedResearchData->WeedResearchStateObjectDic) {
        const auto from = static_cast<std::size_t>(std::max(ToInt(level) - 1, 0));
        research->ResetCountDown(now, from < researchRows.size() ? researchRows[from].DevDurationMinutes * 60
                                                                 : std::numeric_limits<std::int64_t>::max());
    }
    SpecialOfferData->FollowClock(now, SPECIAL_OFFER_SHOW_DURATION);
    SpecialPackageData->FollowClock(now, SPECIAL_PACKAGE_SHOW_DURATION);
    MaterialOfferData->FollowClock(now, MATERIAL_OFFER_SHOW_DURATION);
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
    CountClockSetBack(clock.Now());
    if (isInWestWorld) {
        InitializeWestWorldData();
    } else {
        InitGameData();
    }
    CatchUpWithClock();
}

void StorageDataSo::Save() {
    if (!sceneState.isLoadingScene) SaveEvenDuringAMove();
}

void StorageDataSo::SaveEvenDuringAMove() {
    if (!isInit) return;
    // The time played since the clock of the last tick, as the countdowns have lost it, with the set-backs below a
    // second that they have yet to take: what a launch after a set-back still takes off them.
    const std::int64_t tick = GameTime->clockAtLastTick;
    constexpr std::int64_t kLongestKept = std::int64_t{10} * 366 * 86400 * 1000;  // well within a saved number
    GameTime->countDownsBehindMilliseconds =
        tick == 0
            ? 0
            : std::clamp(SaturatingAdd(SaturatingSubtract(clock.NowMilliseconds(), SaturatingMultiply(tick, 1000)),
                                       clockBehindMilliseconds),
                         -kLongestKept, kLongestKept);
    GameTime->setBackWaitingMilliseconds = std::clamp(clockBehindMilliseconds, -kLongestKept, kLongestKept);
    Json records = LiveRecords();
    for (auto& [key, value] : records.AsObject()) {
        Storage.Set(key, std::move(value));
    }
    try {
        Storage.Sync();
    } catch (const StorageError& error) {
        LogWarning("The game could not be saved: {}", error.what());
        reportError(std::string("Message:SaveError ") + error.what() + "; Data:" + Storage.RawText());
        TellSaveFailure(error);
        return;
    }
    lastSaveFailure.reset();
    toldSaveFailure.clear();
    saved.Raise();
}

void StorageDataSo::SaveBetweenGrants() {
    if (!isSaveAsked) Save();
}

void StorageDataSo::EndFrame() {
    if (std::exchange(isSaveAsked, false)) Save();
}

void StorageDataSo::TellSaveFailure(const StorageError& error) {
    lastSaveFailure = error.what();
    const std::error_code cause = error.Cause();
    // The cause in the system's words, where it gave some: the message names a file, which may change.
    const std::string said = cause ? cause.message() : error.what();
    if (std::exchange(toldSaveFailure, said) == said) return;
    if (cause == std::errc::no_space_on_device || cause == std::error_condition(EDQUOT, std::generic_category())) {
        saveFailedSE.Raise("save_failed_no_room");
    } else if (cause == std::errc::file_too_large) {
        saveFailedSE.Raise("save_failed_too_large");
    } else if (cause == std::errc::read_only_file_system || cause == std::errc::permission_denied ||
               cause == std::errc::operation_not_permitted) {
        saveFailedSE.Raise("save_failed_locked");
    } else {
        saveFailedSE.Raise("save_failed");
    }
}

Json StorageDataSo::LiveRecords() const {
    Json records;
    VisitGlobalRecords(*this, [&](const char* key, const auto& field) { records.Set(key, ToJson(field)); });
    VisitMapRecords(*this,
                    [&](MapKeys keys, const auto& field) { records.Set(keys.Of(holdsWestWorld), ToJson(field)); });
    if (!holdsWestWorld) records.Set(ES3_CACHE_PASS_DATA, ToJson(PassData));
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
    VisitMapRecords(*this, [this](MapKeys keys, const auto&) { Storage.Delete(keys.westWorld); });
    GameTime->latestWestWorldTimestamp = 0;
    GameTime->paidUntilWestWorldTimestamp = 0;
    GameTime->westWorldSetBack = 0;
    GameTime->offeredWestWorldAway = 0;
    GameTime->offeredWestWorldPayable = 0;
    WestWorldData->ClearMilestoneData();
}

void StorageDataSo::ResetUserData(const std::function<void()>& welcome) {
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
    if (welcome) welcome();
    Save();
}

}  // namespace merrodale
