#include "stress/promise_trial.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/core/build_info.h"
#include "engine/core/random.h"
#include "engine/storage/durable_file.h"
#include "factory/income/offline_so.h"
#include "infrastructure/flow/scene_persistence.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/storage_data_so.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_order_so.h"
#include "playtest/record_query.h"
#include "playtest/screen_query.h"
#include "scenes/game.h"

namespace merrodale::stress {
namespace {

using playtest::Failure;

constexpr double kLookSeconds = 0.25;
/// Nothing more is offered once the pages have stood still for this long.
constexpr double kQuietSeconds = 3;
constexpr double kLongestCollect = 120;
/// For a page, or an advert's answer.
constexpr double kLongestWait = 30;

/// What only a grant changes. Coins are left out, since play earns them from frame to frame.
constexpr std::array kHeld{
    "DIAMOND_BALANCE/Amount",
    "AD_TICKET_BALANCE/Amount",
    "HIRE_CARD_BALANCE/Amount",
    "BUILDING_CARD_BALANCE/Amount",
    "ES3_CACHE_WEED_CAKE_BALANCE/Amount",
    "ES3_CACHE_WEED_WINE_BALANCE/Amount",
    "ES3_CACHE_WEST_WORLD_HIRE_CARD_BALANCE/Amount",
    "MANAGER_DATA/ManagerStates",
    "ES3_CACHE_WEST_WORLD_MANAGER_DATA/ManagerStates",
    "GAME_DATA/RebuildLevel",
    "GAME_DATA/WaitingBoxes",
    "GAME_DATA/PackageBoxIds",
    "GAME_DATA/VipOpenChestDateString",
    "ES3_CACHE_RV_COUNT",
    "SHOP_DATA/WatchBoxAdCount",
    "ES3_CACHE_WEST_WORLD_SHOP_DATA/WatchBoxAdCount",
    "ES3_CACHE_WEST_WORLD_DATA/LatestCollectedRound",
    "ES3_CACHE_FESTIVAL_DATA/Chips",
};

/// The clips and the town's coins of a blueprint box, and the pass's seeds for opening it, from a town that earns no
/// coins by itself.
const std::vector<const char*> kBlueprintBoxHeld{"SMALL_TOWN_BALANCE/Amount", "PASS_TASK_SYSTEM_DATA/AllWeedSeedCount"};

// The Daru Direv rows join its round, which is open at the driver's clock in these saves.
constexpr const char* kToDaruDirev = R"(tap WestWorldEntry
    until tappable Join
    tap Join
    until page WestWorldMenu)";

/// A festival's order for a VIP, accepted and built, whose reward waits to be claimed on the festival's page.
void FinishAFestivalOrder(playtest::Driver& driver) {
    Rules& rules = driver.session.GetGame().GetRules();
    FestivalOrderSo& orders = rules.Get<FestivalOrderSo>();
    FestivalData& festival = *rules.Get<StorageDataSo>().FestivalData;
    orders.ResetFestivalMaxCapacity();
    orders.DiscardOrders();
    orders.CreateFestivalContentOrderObjects();
    const auto order = std::make_shared<FestivalContentOrderObject>(
        orders.GetTemplate(FESTIVAL_ORDER_TYPE::ORDER_3), 1, 0, true, rules.Get<Clock>().Now(), rules.Get<Random>());
    festival.FestivalContentOrderObjects.front() = order;
    driver.Run("tap FestivalEntry \n until page Festival \n tap Offer1/Accept");
    order->SetAsBuilt(3, rules.Get<Clock>().Now());
    order->SetAsBuildEnd();
    driver.Run("until tappable Offer1/Claim");
}

}  // namespace

const std::vector<Grant>& Grants() {
    using enum Place;
    static const std::vector<Grant> grants{
        {"the factory's Welcome Back", "full-factory", "{}", "wait 3", "restart 3600 \n until started", Factory, true,
         true},
        {"the town's Welcome Back", "busy-town", "{}", "tap Menu/Town \n until page SmallTownMenu",
         R"(restart 3600
            until page Offline
            tap Offline/Collect
            until page Menu
            tap Menu/Town)",
         Town, true, true},
        {"Daru Direv's Welcome Back", "frontier", "{}", kToDaruDirev,
         R"(restart 3600
            until page Offline
            tap Offline/Collect
            until page Menu
            tap WestWorldEntry
            until tappable Join
            tap Join)",
         DaruDirev, true, true},
        {"a shop box bought for diamonds", "shopper", "{}", "tap ShopEntry \n until page Shop",
         "tap com.tarnwick.box.300/Buy", Factory},
        // Each box whose draw gives blueprint clips; the pass, open from the first tick, counts them.
        {"the town's blueprint box", "first-town-visit", kLastClipMissing,
         "wait 2 \n tap ShopEntry \n until page Shop \n tap TownTab", "tap com.smalltown.box.1500/Buy", Factory, true,
         false, nullptr, kBlueprintBoxHeld},
        {"a blueprint box bought for diamonds", "first-town-visit", "{}", "wait 2 \n tap ShopEntry \n until page Shop",
         "tap com.tarnwick.smalltown.box.150/Buy", Factory, true, false, nullptr, kBlueprintBoxHeld},
        {"the free box after an advert", "shopper", "{}", "tap ShopEntry \n until page Shop",
         "tap com.tarnwick.box.0/WatchAdvert", Factory},
        {"the VIP's daily chest", "shopper", R"({"GAME_DATA": {"IsVip": true}})", "tap ShopEntry \n until page Shop",
         "tap DailyBox", Factory},
        {"time bought for diamonds", "shopper", "{}", "tap ShopEntry \n until page Shop",
         "tap com.tarnwick.timecoin.100/Buy", Factory, false},
        {"free diamonds for an advert", "shopper", "{}", "tap ShopEntry \n until page Shop",
         "tap com.tarnwick.diamond.0/WatchAdvert", Factory, false},
        {"an order's reward", "shopper",
         R"({"ORDER_DATA": {"OrderState": 4, "CurrentOrderObjects": [{"AvatarId": 1, "TargetWeedBagCount": 3,
             "CurrentWeedBagCount": 3, "RewardCoinAmount": 1000, "RewardHireCardAmount": 4}]}})",
         "tap Orders \n until tappable Claim", "tap Claim", Factory, false},
        {"an order's box", "shopper",
         R"({"ORDER_DATA": {"OrderState": 4, "CurrentOrderObjects": [{"AvatarId": 1, "TargetWeedBagCount": 3,
             "CurrentWeedBagCount": 3, "IsBoxReward": true}]}})",
         "tap Orders \n until tappable Claim", "tap Claim", Factory},
        {"a festival order's reward", "shopper",
         R"({"GAME_DATA": {"RebuildLevel": 1}, "ES3_CACHE_FESTIVAL_DATA": {"FestivalStageStateObject": {"stage": 5}}})",
         "wait 1", "tap Offer1/Claim", Factory, true, false, FinishAFestivalOrder},
        {"a rebuild", "shopper", R"({"COIN_BALANCE": {"Amount": 1e7}})", "tap Rebuild \n until page RebuildFactory",
         "tap MoveIn", Factory},
        {"a Daru Direv shop box", "second-factory", "{}",
         R"(tap WestWorldEntry
            until tappable Join
            tap Join
            until page WestWorldMenu
            tap ShopEntry
            until page Shop)",
         "tap com.tarnwick.box.100/Buy", DaruDirev},
        {"a Daru Direv package", "second-factory", "{}",
         R"(tap WestWorldEntry
            until tappable Join
            tap Join
            until page WestWorldMenu
            tap ShopEntry
            until page Shop
            tap com.westworldpackage.two.2.99/Buy
            until page WestWorldPackageCommon)",
         "tap Purchase", DaruDirev},
        {"a Daru Direv package's box", "second-factory", "{}",
         R"(tap WestWorldEntry
            until tappable Join
            tap Join
            until page WestWorldMenu
            tap ShopEntry
            until page Shop
            tap com.westworldpackage.two.2.99/Buy
            until page WestWorldPackageCommon
            tap Purchase
            until tappable PackageRewardGet/Continue)",
         "tap PackageRewardGet/Continue", DaruDirev},
        // A round of Daru Direv that has ended, whose milestones the main map offers: diamonds, hire cards and a box.
        {"Daru Direv's milestones", "frontier",
         R"({"ES3_CACHE_WEST_WORLD_DATA": {"IsOpen": true,
             "WestWorldMilestoneData": {"WestWorldRewardRound": 218, "MaxDollar": 1e7}}})",
         R"(restart 230000
            until page Offline
            tap Offline/Collect
            until page WestWorldMilestoneReward)",
         "tap WestWorldMilestoneReward/Collect", Factory},
        // Far enough for the milestone that holds a box.
        {"Daru Direv's milestone box", "frontier",
         R"({"ES3_CACHE_WEST_WORLD_DATA": {"IsOpen": true,
             "WestWorldMilestoneData": {"WestWorldRewardRound": 218, "MaxDollar": 3e12}}})",
         R"(restart 230000
            until page Offline
            tap Offline/Collect
            until page WestWorldMilestoneReward
            tap WestWorldMilestoneReward/Collect
            until tappable PackageRewardGet/Continue)",
         "tap PackageRewardGet/Continue", Factory},
        // The round of this save ends 62.5 hours after the driver's start, while the player is in Daru Direv, whose
        // biggest pile reaches the milestone of 1e7 just before.
        {"a Daru Direv round's end", "frontier",
         R"({"ES3_CACHE_WEST_WORLD_COIN_BALANCE": {"Amount": 9999999}, "ES3_CACHE_WEST_WORLD_DATA": {"IsOpen": true,
             "WestWorldMilestoneData": {"WestWorldRewardRound": 218, "MaxDollar": 9999999}}})",
         R"(tap WestWorldEntry
            until tappable Join
            tap Join
            until page WestWorldMenu
            until ES3_CACHE_WEST_WORLD_DATA/WestWorldMilestoneData/MaxDollar >= 1e7 30
            skip 224980)",
         "wait 20", Factory, false},

        // What diamonds buy on a page whose closing saves nothing, and what each buys besides.
        {.name = "new orders bought for diamonds",
         .save = "shopper",
         .records = R"({"ORDER_DATA": {"OrderState": 1, "orderBeginWaitingTime": 1772357400}})",
         .reach = "tap Orders \n until page Order",
         .grant = "tap CallByDiamonds",
         .place = Factory,
         .opensAPage = false,
         .alsoHeld = {"ORDER_DATA/OrderState", "ORDER_DATA/CurrentOrderObjects"}},
        {.name = "a manager's cards bought for diamonds",
         .save = "shopper",
         .records = R"({"DIAMOND_BALANCE": {"Amount": 95}, "HIRE_CARD_BALANCE": {"Amount": 30},
             "MANAGER_DATA": {"ManagerStates": {"0": {"Level": 2, "SummonCardCount": 1}}}})",
         .reach = R"(tap Managers
            until page Manager
            tap MANAGER_CLIP_1
            until page ManagerLevelUp
            tap ManagerLevelUpButton
            until page ManagerLevelUpExchange)",
         .grant = "tap BuyCards",
         .place = Factory,
         .opensAPage = false},
        {.name = "an administrator's cards bought for diamonds",
         .save = "busy-town",
         .records = "{}",
         .reach = R"(tap Town
            until page SmallTownMenu
            tap Administrators
            until page SmallTownAdministrator
            tap ADMINISTRATOR_2
            until page SmallTownAdministratorLevelUp
            tap ManagerLevelUpButton
            until page SmallTownAdministratorLevelUpExchange)",
         .grant = "tap BuyCards",
         .place = Town,
         .opensAPage = false,
         .alsoHeld = {"ES3_CACHE_SMALL_TOWN_DATA/AdministratorStates"}},
        {.name = "pass seeds bought for diamonds",
         .save = "offers",
         .records = "{}",
         .reach = "tap Pass \n until page PassSystem \n tap AddSeeds \n until page DiamondBuyWeedSeed",
         .grant = "tap BuySeeds",
         .place = Factory,
         .opensAPage = false,
         .alsoHeld = {"PASS_TASK_SYSTEM_DATA/AllWeedSeedCount", "PASS_TASK_SYSTEM_DATA/DiamondBuyTimes"}},
        {.name = "the shop's manager cards drawn again for diamonds",
         .save = "shopper",
         .records = "{}",
         .reach = R"(tap ShopEntry
            until page Shop
            tap TownTab
            until tappable Reroll
            tap Reroll
            until page ShopManagerCardRefresh)",
         .grant = "tap ShopManagerCardRefresh/Confirm",
         .place = Factory,
         .opensAPage = false,
         .alsoHeld = {"SHOP_DATA/RandomManagerTypes", "SHOP_DATA/BuyManagerTypes"}},
    };
    return grants;
}

const Grant& GrantNamed(std::string_view name) {
    const auto found = std::ranges::find(Grants(), name, &Grant::name);
    if (found == Grants().end()) throw std::invalid_argument(fmt::format("no promise is named {}", name));
    return *found;
}

std::string LeaveName(Leave how) {
    switch (how) {
        case Leave::Quit: return "a quit";
        case Leave::PauseThenEnd: return "a pause then an end";
        case Leave::Crash: return "a crash";
    }
    return "";
}

PromisePlay::PromisePlay(const Grant& grant, uint64_t seed) : grant(grant) {
    const std::filesystem::path base = build_info::ProjectRoot() / "tests/saves" / (std::string(grant.save) + ".json");
    Json records = Json::Parse(ReadFileIfPresent(base).value());
    playtest::MergeRecords(records, Json::Parse(grant.records));
    StagedFile(folder.Path() / "save.json", records.Dump()).Commit();
    driver.emplace(playtest::Options{.save = folder.Path() / "save.json", .seed = seed});
}

void PromisePlay::Reach() {
    driver->Run("until page Menu \n skip-tutorial");
    driver->Run(grant.reach);
    if (grant.prepare) grant.prepare(*driver);
}

void PromisePlay::GrantIt() {
    const Json before = Holdings();
    const std::size_t callsBefore = driver->session.calls.size();
    driver->Run(grant.grant);
    // An advert pays when the host answers that it was watched, some frames after the tap, and a game left while it
    // plays has been granted nothing, as a player who leaves an advert before its end is not. So the moments to leave
    // are counted from the frame that pays it.
    const auto calls = std::span(driver->session.calls).subspan(callsBefore);
    if (std::ranges::none_of(calls, [](const NativeCall& call) { return call.method == "gameShowRewardVideoAd"; })) {
        return;
    }
    for (int frame = 0; Holdings() == before; ++frame) {
        if (frame > kLongestWait * playtest::Session::kFramesPerSecond) {
            throw Failure(fmt::format("{}: the advert never paid", grant.name));
        }
        driver->session.Step();
    }
}

void PromisePlay::AwaitPage() {
    if (!WaitForPage(kLongestWait)) throw Failure(fmt::format("{}: no page came to take", grant.name));
}

bool PromisePlay::WaitForPage(double seconds) {
    for (double waited = 0; waited < seconds; waited += kLookSeconds) {
        driver->session.Wait(kLookSeconds);
        Game& game = driver->session.GetGame();
        if (!game.HasStarted() || !playtest::IsInputFree(game)) continue;
        if (!grant.opensAPage) return true;
        if (playtest::OpenPages(game).size() < 2) continue;
        const std::string top = playtest::TopPage(game);
        for (const std::string& action : {top + "/Continue", top + "/Collect", std::string("Continue")}) {
            if (driver->hands.CanTap(action)) return true;
        }
    }
    return false;
}

bool PromisePlay::TakeOffer() {
    Game& game = driver->session.GetGame();
    if (!game.HasStarted() || !playtest::IsInputFree(game) || playtest::OpenPages(game).size() < 2) return false;
    const std::string top = playtest::TopPage(game);
    if (top == "Offline" || top == "SmallTownOffline") {
        if (!driver->hands.CanTap(top + "/Collect")) return false;
        const OfflineSo& offline = game.GetRules().Get<OfflineSo>();
        const bool inDaruDirev = game.GetRules().Get<GlobalDataManager>().IsInWestWorld();
        const Place place = top == "SmallTownOffline" ? Place::Town : inDaruDirev ? Place::DaruDirev : Place::Factory;
        if (grant.isWelcomeBack && place == grant.place) {
            const auto [seconds, at] =
                place == Place::Town ? std::pair(offline.SmallTownOfflineDuration, offline.SmallTownOfflineEndTimestamp)
                : place == Place::DaruDirev
                    ? std::pair(offline.WestWorldOfflineDuration, offline.WestWorldOfflineEndTimestamp)
                    : std::pair(offline.OfflineDuration, offline.OfflineEndTimestamp);
            absencePaid += seconds;
            isAbsencePaid = true;
            measuredAt = at;
        }
        driver->hands.Tap(driver->hands.Require(top + "/Collect"));
        return true;
    }
    // Each of the pass's cells is a "Collect", whether or not it holds a reward that is ready, so none would ever run
    // out; and nothing of a grant waits there.
    if (top == "PassSystem") {
        driver->monkey.FindWayBack();
        return true;
    }
    for (const std::string& action : {top + "/Continue", top + "/Collect", std::string("Continue")}) {
        if (driver->hands.CanTap(action)) {
            driver->hands.Tap(driver->hands.Require(action));
            return true;
        }
    }
    // Any other page offers nothing; a notice, or the milestones of a round still open.
    driver->monkey.FindWayBack();
    return true;
}

void PromisePlay::CollectHere() {
    double quiet = 0;
    for (double waited = 0; quiet < kQuietSeconds; waited += kLookSeconds) {
        if (waited > kLongestCollect) throw Failure(fmt::format("{}: the pages never ran out", grant.name));
        driver->session.Wait(kLookSeconds);
        Game& game = driver->session.GetGame();
        const bool settled = game.HasStarted() && playtest::IsInputFree(game) &&
                             !ScenePersistence::Instance(driver->session.GetEngine())->IsMoving();
        quiet = settled && !TakeOffer() ? quiet + kLookSeconds : 0;
    }
}

void PromisePlay::CollectAll() {
    driver->Run("until started");
    CollectHere();
    constexpr int kMostMoves = 4;
    for (int moves = 0; moves < kMostMoves && PlaceOf(*driver) != grant.place; ++moves) {
        StepTowards(*driver, PlaceOf(*driver), grant.place);
        CollectHere();
    }
    if (PlaceOf(*driver) != grant.place) throw Failure(fmt::format("{}: the game keeps leaving its place", grant.name));
}

void PromisePlay::LeaveAndStart(Leave how) {
    if (how == Leave::Quit) driver->session.Quit();
    if (how == Leave::PauseThenEnd) driver->session.SetPaused(true);
    const Json file = Json::Parse(ReadFileIfPresent(driver->session.DataPath() / "MERRODALE").value());
    // A save that the game has not written since it began may lack the clock, which then counts from nothing.
    const Json* clock = playtest::FindRecord(file, "GAME_TIME/clockAtLastTick");
    const std::int64_t savedAt = clock ? clock->AsInt64() : 0;
    const OfflineSo& offline = driver->session.GetGame().GetRules().Get<OfflineSo>();
    keptUntil = std::max(savedAt, grant.place == Place::Town        ? offline.SmallTownOfflineEndTimestamp
                                  : grant.place == Place::DaruDirev ? offline.WestWorldOfflineEndTimestamp
                                                                    : offline.OfflineEndTimestamp);
    measuredAt.reset();
    driver->session.Relaunch(0);
}

Json PromisePlay::Holdings() const {
    const Json records = driver->session.Records();
    Json::Object held;
    const auto hold = [&](const std::string& path) {
        if (const Json* value = playtest::FindRecord(records, path)) playtest::FlattenRecords(*value, path, held);
    };
    std::ranges::for_each(kHeld, hold);
    std::ranges::for_each(grant.alsoHeld, hold);
    if (isAbsencePaid) {
        held.emplace_back("the absence paid, in seconds", absencePaid);
        if (keptUntil && measuredAt) {
            held.emplace_back("the absence paid, in seconds that no save kept",
                              std::max<std::int64_t>(0, *measuredAt - *keptUntil));
        }
    }
    return held;
}

Json CollectedAtOnce(const Grant& grant, uint64_t seed) {
    PromisePlay play(grant, seed);
    play.Reach();
    play.GrantIt();
    play.AwaitPage();
    play.CollectAll();
    play.LeaveAndStart(Leave::Quit);
    play.CollectAll();
    return play.Holdings();
}

std::string Differences(const Json& found, const Json& control) {
    constexpr std::string_view kPaid = "the absence paid, in seconds";
    constexpr std::string_view kUnsaved = "the absence paid, in seconds that no save kept";
    std::map<std::string, std::pair<Json, Json>> both;
    for (const auto& [path, value] : found.AsObject())
        both[path].first = value;
    for (const auto& [path, value] : control.AsObject())
        both[path].second = value;
    std::string differences;
    for (const auto& [path, values] : both) {
        const auto& [had, wanted] = values;
        if (path == kUnsaved || had == wanted) continue;
        if (path == kPaid && had.IsNumber() && wanted.IsNumber()) {
            const Json* unsaved = found.Find(kUnsaved);
            const double extra = had.AsDouble() - wanted.AsDouble();
            if (extra >= 0 && unsaved && extra <= unsaved->AsDouble()) continue;
        }
        const char* how = "differs";
        if (had.IsNumber() && wanted.IsNumber()) how = had.AsDouble() < wanted.AsDouble() ? "less" : "more";
        if (had.IsNull() || wanted.IsNull()) how = had.IsNull() ? "never paid" : "paid, and not to the control";
        differences += fmt::format("{}: {}, the control's {} ({})\n", path, had.Dump(), wanted.Dump(), how);
    }
    return differences;
}

void KeepPromise(uint64_t seed, PromiseTally& tally) {
    const Grant& grant = Grants()[seed % Grants().size()];
    const Json control = CollectedAtOnce(grant, seed);
    Random random(seed);
    const Leave how = random.Pick(kLeaves);
    ++tally.leaves.at(static_cast<std::size_t>(how));
    PromisePlay play(grant, seed);
    play.Reach();
    play.GrantIt();
    std::string moment;
    if (random.IntBetween(0, 2) == 0) {
        // On the page, after taking some of what it offers.
        play.AwaitPage();
        int taken = 0;
        for (const int items = random.IntBetween(0, 2); taken < items;) {
            playtest::Driver& driver = play.Driver();
            if (!driver.hands.CanTap("Continue")) break;
            driver.hands.Tap(driver.hands.Require("Continue"));
            ++taken;
            if (!play.WaitForPage(kQuietSeconds)) break;
        }
        tally.itemsTakenFirst += taken;
        moment = fmt::format("with the page up, {} taken,", taken);
        ++tally.leavesOnThePage;
    }
    const int frames = random.IntBetween(0, 6 * playtest::Session::kFramesPerSecond);
    for (int frame = 0; frame < frames; ++frame)
        play.Driver().session.Step();
    moment += fmt::format("{}{:.2f} s on", moment.empty() ? "" : " ",
                          static_cast<double>(frames) / playtest::Session::kFramesPerSecond);
    play.LeaveAndStart(how);
    play.CollectAll();
    const std::string differences = Differences(play.Holdings(), control);
    if (!differences.empty()) {
        throw Failure(fmt::format("{}, left by {} {}:\n{}", grant.name, LeaveName(how), moment, differences));
    }
}

}  // namespace merrodale::stress
