#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>

#include "commerce/shop/shop_so.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "factory/income/offline_so.h"
#include "infrastructure/flow/scene_persistence.h"
#include "infrastructure/save/game_time.h"
#include "infrastructure/scene_state.h"
#include "modes/festival/festival_order_so.h"
#include "modes/west_world/west_world_data.h"
#include "modes/west_world/west_world_manager.h"
#include "progression/research/weed_research_so.h"
#include "support/game_fixture.h"

namespace merrodale {
namespace {

// The driver's clock at the start: 2026-03-01 09:30 UTC.
constexpr std::int64_t kStart = 1772357400;
constexpr std::int64_t kGranted = 1200;

/// A countdown that the save grants with `granted` seconds left at kStart.
struct Countdown {
    std::string feature;
    std::string records;  // members of the save
    std::string left;     // the saved countdown, as `get` names it
    std::int64_t granted = kGranted;
    bool inDaruDirev = false;  // read, and followed, in Daru Direv
};

/// An end stamp and its countdown, as members of a record.
std::string Members(const std::string& end, const std::string& left) {
    return "\"" + end + "\": " + std::to_string(kStart + kGranted) + ", \"" + left + "\": " + std::to_string(kGranted);
}

std::string Granted(const std::string& key, const std::string& end, const std::string& left) {
    return "\"" + key + "\": {" + Members(end, left) + "}";
}

const std::vector<Countdown>& Countdowns() {
    static const std::vector<Countdown> rows{
        {"double income", Granted("MONEY_UP_DATA", "MoneyUpEndTimestamp", "CountDown"), "MONEY_UP_DATA/CountDown"},
        {"the chest's rest", Granted("MONEY_UP_DATA", "CanClaimBoxRewardTimeStamp", "CanClaimCountDown"),
         "MONEY_UP_DATA/CanClaimCountDown"},
        {"double speed", Granted("SPEED_UP_DATA", "SpeedUpEndTimestamp", "CountDown"), "SPEED_UP_DATA/CountDown"},
        {"drivers awake", Granted("NO_SLEEP_DATA", "NoSleepEndTimestamp", "CountDown"), "NO_SLEEP_DATA/CountDown"},
        {"no adverts", Granted("GAME_DATA", "NoAdEndTimestamp", "NoAdCountDown"), "GAME_DATA/NoAdCountDown"},
        {"town experience", Granted("SMALL_TOWN_MONEY_UP_DATA", "MoneyUpEndTimestamp", "CountDown"),
         "SMALL_TOWN_MONEY_UP_DATA/CountDown"},
        {"the free box's advert", Granted("SHOP_DATA", "WatchBoxAdCountDownEndTimestamp", "BoxAdCountDown"),
         "SHOP_DATA/BoxAdCountDown"},
        // Bought at kStart with an hour's cool-down, as if kGranted seconds ago.
        {"a purchase's cool-down",
         R"("SHOP_DATA": {"ShopStates": {"com.tarnwick.box.0": {"LatestPurchasedTimestamp": )" +
             std::to_string(kStart + kGranted - 3600) + R"(, "CanPurchaseCountDown": )" + std::to_string(kGranted) +
             "}}}",
         "SHOP_DATA/ShopStates/com.tarnwick.box.0/CanPurchaseCountDown"},
        {"a research",
         R"("WEED_RESEARCH_DATA": {"WeedResearchStateObjectDic": {"1": {"WeedResearchObjectStatus": 1, )" +
             Members("WeedResearchEndTimeStamp", "WeedResearchEndCountDown") + "}}}",
         "WEED_RESEARCH_DATA/WeedResearchStateObjectDic/1/WeedResearchEndCountDown"},
        {"the festival site's build",
         R"("ES3_CACHE_FESTIVAL_DATA": {"FestivalStageStateObject": {"stage": 2, )" +
             Members("buildEndTimestamp", "BuildCountDown") + "}}",
         "ES3_CACHE_FESTIVAL_DATA/FestivalStageStateObject/BuildCountDown"},
        // Two minutes between offers, of which 100 s are left.
        {"the wait for offers",
         R"("MACHINE_DATA": {"MachineStates": {"2": {"IsBuilt": true}}}, "ORDER_DATA": {"IsRandomOrder": true,
             "OrderState": 1, "orderBeginWaitingTime": )" +
             std::to_string(kStart - 20) + R"(, "orderWaitingLeft": 100})",
         "ORDER_DATA/orderWaitingLeft", 100},
        {"Daru Direv's double income",
         Granted("ES3_CACHE_WEST_WORLD_MONEY_UP_DATA", "MoneyUpEndTimestamp", "CountDown"),
         "ES3_CACHE_WEST_WORLD_MONEY_UP_DATA/CountDown", kGranted, true},
        {"Daru Direv's free box advert",
         Granted("ES3_CACHE_WEST_WORLD_SHOP_DATA", "WatchBoxAdCountDownEndTimestamp", "BoxAdCountDown"),
         "ES3_CACHE_WEST_WORLD_SHOP_DATA/BoxAdCountDown", kGranted, true},
    };
    return rows;
}

struct Move {
    std::string how;
    std::string back;            // a day
    std::string forward;         // past the end
    bool inTheOtherMap = false;  // made during a visit to the other map, which does not follow the countdown
    double played = 0;           // seconds of play before the clock goes back, of which the countdown loses all
};

const std::vector<Move>& Moves() {
    static const std::vector<Move> moves{
        {"while running", "skip -86400 \n wait 2", "skip 1200 \n wait 2"},
        {"across a restart", "restart -86400 \n until started \n wait 2", "restart 1200 \n until started \n wait 2"},
        // Time played hides a clock set back by less from a countdown that is not followed meanwhile.
        {"during a visit to the other map", "wait 60 \n skip -50 \n wait 2", "skip 1200 \n wait 2", true, 60},
    };
    return moves;
}

/// Daru Direv is open, and its round too at the driver's start.
constexpr const char* kDaruDirevOpen = R"("ES3_CACHE_WEST_WORLD_DATA": {"IsOpen": true})";
/// The seconds that going to the other map and back take, beyond the move's own.
constexpr double kVisitSeconds = 30;

constexpr const char* kBusyTown = "tests/saves/busy-town.json";
constexpr const char* kEverythingOpen = "tests/saves/everything-open.json";

enum class Place { Factory, Town, DaruDirev };

/// Moves the clock and comes back to a place, whose offline earnings then pay or not.
struct Return {
    const char* move;
    bool pays;
};

struct TimeAwayCase {
    const char* name;
    const char* save;
    Place place;
    std::vector<Return> returns;
};

class ClockMoves : public GameFixture {
protected:
    double Get(const std::string& path) { return Run("get " + path).AsDouble(); }

    /// Collects what the offline dialog `page` offers, if it shows, and gives the rise of `balance`.
    double CollectIfOffered(const std::string& page, const std::string& balance) {
        Wait(2);
        if (Run("ui").At("page").AsString() != page) return 0;
        const double before = Run("get " + balance).AsDouble();
        Run("until tappable " + page + "/Collect \n tap " + page + "/Collect");
        Wait(1);
        return Run("get " + balance).AsDouble() - before;
    }

    bool InDaruDirev() { return Run("ui").At("page").AsString().starts_with("WestWorld"); }

    /// From the main map's menu to Daru Direv's, or back, collecting what the return offers.
    void ToMap(bool daruDirev) {
        if (InDaruDirev() == daruDirev) return;
        if (daruDirev) {
            SettleOn("Menu");
            ScenePersistence::Instance(GetEngine())->LoadToWestWorld();
            SettleOn("WestWorldMenu");
        } else {
            Run("until page WestWorldMenu \n tap BackToWorld");
            SettleOn("Menu");
        }
    }

    /// Waits for the base page `page`, collecting what an offline dialog offers on the way.
    void SettleOn(const std::string& page) {
        for (int seconds = 0; seconds < 60; ++seconds) {
            Wait(1);
            const std::string shown = Run("ui").At("page").AsString();
            if (shown == page) return;
            if (shown == "Offline") Run("until tappable Offline/Collect \n tap Offline/Collect");
        }
        FAIL() << "no page " << page;
    }

    /// Makes `move` in the map of the countdown, or in the other, and comes back to the countdown's map.
    void MakeMove(const Move& move, const std::string& how, bool inDaruDirev) {
        if (move.inTheOtherMap) ToMap(!inDaruDirev);
        Run(how);
        ToMap(inDaruDirev);
    }

    /// To `place` from the factory's menu just after a start, or from within the town; gives what its offline earnings
    /// paid.
    double Enter(Place place) {
        const double factoryPaid = CollectIfOffered("Offline", "COIN_BALANCE/Amount");
        switch (place) {
            case Place::Factory: return factoryPaid;
            case Place::Town:
                if (!Run("ui").At("page").AsString().starts_with("SmallTown")) Run("until page Menu \n tap Menu/Town");
                return CollectIfOffered("SmallTownOffline", "SMALL_TOWN_BALANCE/Amount");
            case Place::DaruDirev:
                Run("until page Menu \n tap WestWorldEntry \n until page WestWorldMilestoneReward \n tap Join");
                return CollectIfOffered("Offline", "ES3_CACHE_WEST_WORLD_COIN_BALANCE/Amount");
        }
        return 0;
    }
};

TEST_F(ClockMoves, NoCountdownGrowsWhenTheClockGoesBackAndEachRunsOutWhenItGoesForward) {
    for (const Countdown& row : Countdowns()) {
        for (const Move& move : Moves()) {
            SCOPED_TRACE(row.feature + ", " + move.how);
            StartWith(row.records + ", " + kDaruDirevOpen);
            ToMap(row.inDaruDirev);
            const double before = Get(row.left);
            ASSERT_GT(before, row.granted - 30) << "granted";
            MakeMove(move, move.back, row.inDaruDirev);
            const double after = Get(row.left);
            EXPECT_LE(after, before - move.played) << "it never grows, and loses the time played";
            const bool visits = move.inTheOtherMap || row.inDaruDirev;
            EXPECT_GT(after, before - move.played - 10 - (visits ? kVisitSeconds : 0)) << "nor runs out";
            MakeMove(move, move.forward, row.inDaruDirev);
            EXPECT_LE(Get(row.left), 0);
        }
    }
}

// The factory's double income and the town's boost, with an hour left, for twenty minutes of which the clock went back.
TEST_F(ClockMoves, TheMainMapsCountdownsRunDuringAVisitToDaruDirevAsInTheFactoryWhateverTheClockDoes) {
    const std::string hourLeft = Members("MoneyUpEndTimestamp", "CountDown");
    const std::string boosts =
        "\"MONEY_UP_DATA\": {" + hourLeft + "}, \"SMALL_TOWN_MONEY_UP_DATA\": {" + hourLeft + "}";
    for (const int back : {900, 3000}) {
        for (const bool visits : {false, true}) {
            SCOPED_TRACE(std::to_string(back) + " s back" + (visits ? " in Daru Direv" : " in the factory"));
            StartWith(boosts + ", " + kDaruDirevOpen);
            const double start = Get("MONEY_UP_DATA/CountDown");
            ToMap(visits);
            Run("wait 300 \n skip " + std::to_string(-back) + " \n wait 890");
            ToMap(false);
            for (const char* left : {"MONEY_UP_DATA/CountDown", "SMALL_TOWN_MONEY_UP_DATA/CountDown"}) {
                EXPECT_NEAR(Get(left), start - 1200, 15) << left;
            }
        }
    }
}

// A file from before the seconds left were saved beside the ends: each countdown has what its end says, but never
// more than it could ever have by the rules, and a window or a visitor's spot no more than its length.
TEST_F(ClockMoves, ACountdownThatTheFileLacksHasWhatItsEndSays) {
    const auto at = [](std::int64_t seconds) { return std::to_string(kStart + seconds); };
    constexpr std::int64_t kFar = 10'000'000;
    const std::string far = at(kFar);
    const auto end = [&](const std::string& key, const std::string& member) {
        return "\"" + key + "\": {\"" + member + "\": " + far + "}";
    };
    struct Row {
        std::string records;
        std::string left;  // a countdown, or an end stamp ("…Timestamp"), of which the seconds ahead are read
        double expected;
    };
    const std::string research =
        R"("WEED_RESEARCH_DATA": {"WeedResearchStateObjectDic": {"1": {"WeedResearchObjectStatus": 1,
        "WeedResearchEndTimeStamp": )";
    // An offer of a VIP that waits, and an accepted VIP's order that builds, of an hour and a VIP limit of half.
    const std::string orders = R"("ES3_CACHE_FESTIVAL_DATA": {"FestivalStageStateObject": {"stage": 5},
        "FestivalContentOrderObjects": [
            {"FestivalOrderObject": {"BuildTime": 3600, "VipLimit": 1800, "StageRequired": [{}, {}, {}, {}]},
             "IsVip": true, "VipWaitEndTimestamp": )" +
                               far + R"(},
            {"FestivalOrderObject": {"BuildTime": 3600, "VipLimit": 1800, "StageRequired": [{}, {}, {}, {}]},
             "IsVip": true, "IsAccepted": true, "IsBuilt": true, "TargetStage": 3, "BuildEndTimestamp": )" +
                               far + R"(, "VipBuildLimitEndTimestamp": )" + far + R"(},
            {"FestivalOrderObject": {"StageRequired": [{}, {}, {}, {}]}}]})";
    const std::vector<Row> rows{
        {R"("MONEY_UP_DATA": {"MoneyUpEndTimestamp": )" + at(6 * 3600) + "}", "MONEY_UP_DATA/CountDown", 6 * 3600},
        // The chest's rest ended an hour ago, so it can be claimed.
        {R"("MONEY_UP_DATA": {"CanClaimBoxRewardTimeStamp": )" + at(-3600) + "}", "MONEY_UP_DATA/CanClaimCountDown",
         -3600},
        {research + at(2 * 3600) + "}}}", "WEED_RESEARCH_DATA/WeedResearchStateObjectDic/1/WeedResearchEndCountDown",
         2 * 3600},
        {R"("ES3_CACHE_FESTIVAL_DATA": {"FestivalStageStateObject": {"stage": 2, "buildEndTimestamp": )" + at(900) +
             "}}",
         "ES3_CACHE_FESTIVAL_DATA/FestivalStageStateObject/BuildCountDown", 900},
        // Bought a day ahead of the clock, by a clock that has since been set right: no more than its hour is left.
        {R"("SHOP_DATA": {"ShopStates": {"com.tarnwick.box.0": {"LatestPurchasedTimestamp": )" + at(86400) + "}}}",
         "SHOP_DATA/ShopStates/com.tarnwick.box.0/CanPurchaseCountDown", 3600},

        // Ends far ahead. Adverts add to the income boosts up to six hours, and the chests rest eight.
        {end("MONEY_UP_DATA", "MoneyUpEndTimestamp"), "MONEY_UP_DATA/CountDown", 21600},
        {end("MONEY_UP_DATA", "CanClaimBoxRewardTimeStamp"), "MONEY_UP_DATA/CanClaimCountDown", 28800},
        {end("SMALL_TOWN_MONEY_UP_DATA", "MoneyUpEndTimestamp"), "SMALL_TOWN_MONEY_UP_DATA/CountDown", 21600},
        {end("SMALL_TOWN_MONEY_UP_DATA", "CanClaimBoxRewardTimeStamp"), "SMALL_TOWN_MONEY_UP_DATA/CanClaimCountDown",
         28800},
        {end("SPEED_UP_DATA", "SpeedUpEndTimestamp"), "SPEED_UP_DATA/CountDown", 120},
        {end("NO_SLEEP_DATA", "NoSleepEndTimestamp"), "NO_SLEEP_DATA/CountDown", 600},
        {end("GAME_DATA", "NoAdEndTimestamp"), "GAME_DATA/NoAdCountDown", 1800},
        {end("SHOP_DATA", "WatchBoxAdCountDownEndTimestamp"), "SHOP_DATA/BoxAdCountDown", 600},
        // The second strain is researched from the first, in 240 minutes; the eighth from the seventh, in 360.
        {research + far + "}}}", "WEED_RESEARCH_DATA/WeedResearchStateObjectDic/1/WeedResearchEndCountDown", 14400},
        {R"("WEED_RESEARCH_DATA": {"WeedResearchStateObjectDic": {"7": {"WeedResearchObjectStatus": 1,
             "WeedResearchEndTimeStamp": )" +
             far + "}}}",
         "WEED_RESEARCH_DATA/WeedResearchStateObjectDic/7/WeedResearchEndCountDown", 21600},
        {R"("ES3_CACHE_FESTIVAL_DATA": {"FestivalStageStateObject": {"stage": 2, "buildEndTimestamp": )" + far + "}}",
         "ES3_CACHE_FESTIVAL_DATA/FestivalStageStateObject/BuildCountDown", 1800},
        {orders, "ES3_CACHE_FESTIVAL_DATA/FestivalContentOrderObjects/0/VipWaitCountDown", 300},
        {orders, "ES3_CACHE_FESTIVAL_DATA/FestivalContentOrderObjects/1/BuildCountDown", 3600},
        {orders, "ES3_CACHE_FESTIVAL_DATA/FestivalContentOrderObjects/1/VipBuildLimitCountDown", 1800},
        // The offers' windows, of which the boosts' stretch to the boost.
        {R"("SPEED_UP_DATA": {"ActivityStartTimestamp": )" + at(0) + R"(, "ActivityEndTimestamp": )" + far + "}",
         "SPEED_UP_DATA/ActivityEndTimestamp", 120},
        {R"("NO_SLEEP_DATA": {"ActivityStartTimestamp": )" + at(0) + R"(, "ActivityEndTimestamp": )" + far + "}",
         "NO_SLEEP_DATA/ActivityEndTimestamp", 600},
        {end("SPECIAL_OFFER_DATA", "ActivityEndTimestamp"), "SPECIAL_OFFER_DATA/ActivityEndTimestamp", 43200},
        {end("MATERIAL_OFFER_DATA", "ActivityEndTimestamp"), "MATERIAL_OFFER_DATA/ActivityEndTimestamp", 3600},
        {end("SPECIAL_PACKAGE_DATA", "ActivityEndTimestamp"), "SPECIAL_PACKAGE_DATA/ActivityEndTimestamp", 14400},
        // The visitors show for three minutes (the investor) and two (the bus), and pause for a minute and a half or
        // two at most.
        {R"("ES3_CACHE_VIP_INVESTOR_DATA": {"IntervalEndTimeStamp": 9223372036854775807, "KeepEndTimeStamp": )" + far +
             "}",
         "ES3_CACHE_VIP_INVESTOR_DATA/KeepEndTimeStamp", 180},
        {R"("ES3_CACHE_SHOPPING_BUS_DATA": {"IntervalEndTimeStamp": 9223372036854775807, "KeepEndTimeStamp": )" + far +
             "}",
         "ES3_CACHE_SHOPPING_BUS_DATA/KeepEndTimeStamp", 120},
        {R"("ES3_CACHE_VIP_INVESTOR_DATA": {"KeepEndTimeStamp": 9223372036854775807, "IntervalEndTimeStamp": )" + far +
             "}",
         "ES3_CACHE_VIP_INVESTOR_DATA/IntervalEndTimeStamp", 90},
        {R"("ES3_CACHE_SHOPPING_BUS_DATA": {"KeepEndTimeStamp": 9223372036854775807, "IntervalEndTimeStamp": )" + far +
             "}",
         "ES3_CACHE_SHOPPING_BUS_DATA/IntervalEndTimeStamp", 120},
    };
    const auto left = [this](const std::string& path) {
        const double value = Get(path);
        return path.ends_with("imestamp") || path.ends_with("imeStamp")
                   ? value - static_cast<double>(Rule<Clock>().Now())
                   : value;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.left);
        StartWith(row.records);
        EXPECT_NEAR(left(row.left), row.expected, 10);
        Run("restart \n until started \n wait 2");
        EXPECT_NEAR(left(row.left), row.expected, 15) << "as the game saved it";
    }
}

// These keep only when they last began, so a clock set back before that leaves no more than the whole wait.
TEST_F(ClockMoves, AWaitCountedFromItsStartHasNoMoreThanAllOfItLeftWhenTheClockGoesBack) {
    const std::string now = std::to_string(kStart);
    StartWith(R"("WEED_RESEARCH_DATA": {"LastClickSkipTime": )" + now +
              R"(}, "ES3_CACHE_FESTIVAL_DATA": {"LastClickSkipTime": )" + now +
              R"(}, "SHOP_DATA": {"LastRefreshManagerTimestamps": )" + now + "}");
    const auto left = [this] {
        const auto clock = static_cast<double>(Rule<Clock>().Now());
        return std::vector<double>{static_cast<double>(Rule<WeedResearchSo>().NextSkipTime()) - clock,
                                   static_cast<double>(Rule<FestivalOrderSo>().NextSkipTime()) - clock,
                                   static_cast<double>(Rule<ShopSo>().GetManagerRefreshCountDown())};
    };
    const std::vector<double> before = left();
    Run("skip -86400 \n wait 1");
    const std::vector<double> after = left();
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_GT(before[i], 0) << i;
        EXPECT_LE(after[i], before[i] + 10) << i;
    }
}

// Every offer and visitor of this save is on show, each until its saved end.
TEST_F(ClockMoves, NoOffersWindowAndNoVisitorsStayGrowsWhenTheClockGoesBack) {
    const std::vector<std::string> ends{
        "SPECIAL_OFFER_DATA/ActivityEndTimestamp", "MATERIAL_OFFER_DATA/ActivityEndTimestamp",
        "ES3_CACHE_VIP_INVESTOR_DATA/KeepEndTimeStamp", "ES3_CACHE_SHOPPING_BUS_DATA/KeepEndTimeStamp"};
    for (const Move& move : Moves()) {
        SCOPED_TRACE(move.how);
        StartFrom(TestSave("offers"));
        std::vector<double> before;
        for (const std::string& end : ends)
            before.push_back(Get(end) - static_cast<double>(Rule<Clock>().Now()));
        MakeMove(move, move.back, false);
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const double after = Get(ends[i]) - static_cast<double>(Rule<Clock>().Now());
            EXPECT_LE(after, before[i] - move.played) << ends[i];
            EXPECT_GT(after, before[i] - move.played - 10 - (move.inTheOtherMap ? kVisitSeconds : 0)) << ends[i];
        }
        for (const char* entry : {"Menu/SpecialOfferEntry", "Menu/InvestorEntry"})
            EXPECT_TRUE(GetEngine().Root().Require(entry).IsActiveInHierarchy()) << entry;
    }
}

TEST_F(ClockMoves, ABoostThatAnAdvertGrantsInDaruDirevShowsNoMoreLeftAfterTheClockGoesBack) {
    StartFrom(TestSave("frontier"));
    Run("tap WestWorldEntry \n until page WestWorldMilestoneReward \n tap Join \n until page WestWorldMenu");
    Run("tap Boost \n until page MoneyUp \n tap WatchAdvert \n until text \"00:19:58\" 5");
    Run("skip -86400 \n wait 2 \n expect text \"00:19:5\" \n expect no-text \"1 day\"");
    EXPECT_NEAR(Get("ES3_CACHE_WEST_WORLD_MONEY_UP_DATA/CountDown"), 1195, 2);
}

/// A countdown that the save grants, read as the seconds from the clock to its end.
struct EndCountdown {
    std::string feature;
    std::string records;
    std::string end;
};

const std::vector<EndCountdown>& EndCountdowns() {
    const std::string end = std::to_string(kStart + kGranted);
    const std::string never = std::to_string(std::numeric_limits<std::int64_t>::max());
    const std::string window =
        R"({"ActivityStartTimestamp": )" + std::to_string(kStart - 10) + R"(, "ActivityEndTimestamp": )" + end + "}";
    static const std::vector<EndCountdown> rows{
        {"the special offer's window", R"("SPECIAL_OFFER_DATA": )" + window, "SPECIAL_OFFER_DATA/ActivityEndTimestamp"},
        {"the material offer's window", R"("MATERIAL_OFFER_DATA": )" + window,
         "MATERIAL_OFFER_DATA/ActivityEndTimestamp"},
        {"the investor's arrival",
         R"("ES3_CACHE_VIP_INVESTOR_DATA": {"IntervalEndTimeStamp": )" + end + R"(, "KeepEndTimeStamp": )" + never +
             "}",
         "ES3_CACHE_VIP_INVESTOR_DATA/IntervalEndTimeStamp"},
        {"the shopping bus's stay",
         R"("ES3_CACHE_SHOPPING_BUS_DATA": {"IntervalEndTimeStamp": )" + never + R"(, "KeepEndTimeStamp": )" + end +
             "}",
         "ES3_CACHE_SHOPPING_BUS_DATA/KeepEndTimeStamp"},
    };
    return rows;
}

// Each set-back comes within the second after the last, so that every tick meets one.
TEST_F(ClockMoves, ManySmallSetBacksInARowTakeFromEveryCountdownJustTheTimePlayed) {
    struct SetBacks {
        std::string how;
        int count;
        int seconds;
        bool inTheOtherMap;
    };
    const std::vector<SetBacks> setBacks{
        {"100 x 30 s", 100, 30, false}, {"300 x 1 s", 300, 1, false}, {"300 x 1 s in the other map", 300, 1, true}};
    struct Row {
        std::string feature;
        std::string records;
        std::function<double()> left;
        std::int64_t granted;
        bool inDaruDirev;
    };
    std::vector<Row> rows;
    for (const Countdown& row : Countdowns()) {
        rows.push_back(
            {row.feature, row.records, [this, &row] { return Get(row.left); }, row.granted, row.inDaruDirev});
    }
    for (const EndCountdown& row : EndCountdowns()) {
        rows.push_back({row.feature, row.records,
                        [this, &row] { return Get(row.end) - static_cast<double>(Rule<Clock>().Now()); }, kGranted,
                        false});
    }
    for (const Row& row : rows) {
        for (const SetBacks& move : setBacks) {
            SCOPED_TRACE(row.feature + ", " + move.how);
            StartWith(row.records + ", " + kDaruDirevOpen);
            ToMap(row.inDaruDirev);
            const double before = row.left();
            const double start = GetEngine().Time();
            if (move.inTheOtherMap) ToMap(!row.inDaruDirev);
            // A short wait runs out before the set-backs end.
            std::string script;
            for (int count = std::min<int>(move.count, static_cast<int>(row.granted) - 20); count > 0; --count) {
                script += "skip -" + std::to_string(move.seconds) + " \n wait 1 \n";
            }
            Run(script);
            ToMap(row.inDaruDirev);
            const double played = std::round(GetEngine().Time() - start);
            EXPECT_NEAR(row.left(), before - played, 1) << played << " s played";
        }
    }
}

// While the game moves between the maps, no tick looks at the countdowns of either.
TEST_F(ClockMoves, SetBacksDuringAMoveBetweenTheMapsTakeFromNoCountdownMoreThanTheTimePlayed) {
    StartWith(Granted("MONEY_UP_DATA", "MoneyUpEndTimestamp", "CountDown") + ", " +
              Granted("SMALL_TOWN_MONEY_UP_DATA", "MoneyUpEndTimestamp", "CountDown") + ", " +
              Granted("ES3_CACHE_WEST_WORLD_MONEY_UP_DATA", "MoneyUpEndTimestamp", "CountDown") + ", " +
              kDaruDirevOpen);
    SettleOn("Menu");
    const auto played = [this] { return std::round(GetEngine().Time()); };
    for (const bool toDaruDirev : {true, false}) {
        SCOPED_TRACE(toDaruDirev ? "to Daru Direv" : "back");
        if (toDaruDirev) {
            ScenePersistence::Instance(GetEngine())->LoadToWestWorld();
        } else {
            Run("until page WestWorldMenu \n tap BackToWorld");
        }
        int setBacks = 0;
        // At every frame of the move.
        for (; setBacks < 600 && (setBacks == 0 || Rule<SceneState>().isLoadingScene); ++setBacks) {
            Run("skip -3600 \n wait 0.01");
        }
        EXPECT_GT(setBacks, 2);
        SettleOn(toDaruDirev ? "WestWorldMenu" : "Menu");
        Wait(1);
        const std::string here =
            toDaruDirev ? "ES3_CACHE_WEST_WORLD_MONEY_UP_DATA/CountDown" : "MONEY_UP_DATA/CountDown";
        for (const std::string& left : {here, std::string("SMALL_TOWN_MONEY_UP_DATA/CountDown")}) {
            EXPECT_NEAR(Get(left), kGranted - played(), 1) << left;
        }
    }
}

// Half a second back at every second of play: the clock's whole seconds move on only every other tick.
TEST_F(ClockMoves, SetBacksOfLessThanASecondAddUpAndTakeNothingFromTheTimePlayed) {
    StartFrom(TestSave("frontier"));
    Run("tap Boost \n until page MoneyUp \n tap WatchAdvert \n until text \"00:19:58\" 5");
    const double before = Get("MONEY_UP_DATA/CountDown");
    std::string script;
    for (int count = 0; count < 200; ++count) {
        script += "skip -0.5 \n wait 1 \n";
    }
    Run(script);
    EXPECT_NEAR(Get("MONEY_UP_DATA/CountDown"), before - 200, 1);
}

// Before anything in the frame reads the clock, so that it does not take the set-back from a boost begun after it.
TEST_F(ClockMoves, ABoostTakenInTheFrameThatMeetsASetBackRunsItsWholeLength) {
    StartFrom(TestSave("frontier"));
    Run("tap Boost \n until page MoneyUp \n skip -30 \n tap WatchAdvert \n wait 10");
    EXPECT_NEAR(Get("MONEY_UP_DATA/CountDown"), kGranted - 10, 1);
}

// A quit keeps the part of a second that the countdowns have not yet lost, so that a restart under a clock set back
// takes it off them: at each of these, the boost would otherwise keep the time played since the last whole second.
TEST_F(ClockMoves, RestartsUnderAClockSetBackTakeFromABoostJustTheTimePlayed) {
    StartFrom(TestSave("frontier"));
    Run("tap Boost \n until page MoneyUp \n tap WatchAdvert \n until text \"00:19:58\" 5");
    // What is left by its end, to the millisecond, as the clock now stands.
    const auto left = [this] {
        return Get("MONEY_UP_DATA/MoneyUpEndTimestamp") - static_cast<double>(Rule<Clock>().NowMilliseconds()) / 1000;
    };
    const double before = left();
    double played = 0;
    for (int restarts = 0; restarts < 50; ++restarts) {
        Run("wait 0.7 \n restart -5 \n until started");
        // The launch is time played from its first frame, as a clock left alone would have it.
        played += 0.7 + GetEngine().Time();
    }
    Wait(1.3);
    played += 1.3;
    EXPECT_NEAR(left(), before - played, 1) << played << " s played";
}

/// Quits in a row, each after a while of play and a set-back of the clock that no frame sees.
struct QuitsAfterSetBacks {
    const char* name;
    bool inDaruDirev;
    int count;
    double played;    // before each set-back
    double setBack;   // seconds
    double away = 0;  // after each quit, by a clock that goes on
};

void PrintTo(const QuitsAfterSetBacks& quits, std::ostream* out) {
    *out << quits.name;
}

class SetBacksBeforeAQuit : public ClockMoves, public testing::WithParamInterface<QuitsAfterSetBacks> {
protected:
    /// What is left of the boost after the quits, to the millisecond, as the clock then stands.
    double BoostLeft(bool setBack) {
        const QuitsAfterSetBacks& quits = GetParam();
        StartFrom(TestSave("frontier"));
        ToMap(quits.inDaruDirev);
        Run("tap Boost \n until page MoneyUp \n tap WatchAdvert \n until text \"00:19:58\" 5");
        const std::string moveBack = setBack ? " \n skip -" + std::to_string(quits.setBack) : "";
        for (int count = 0; count < quits.count; ++count) {
            Run("wait " + std::to_string(quits.played) + moveBack + " \n restart " + std::to_string(quits.away) +
                " \n until started");
            ToMap(quits.inDaruDirev);
        }
        Wait(2);
        const std::string end = quits.inDaruDirev ? "ES3_CACHE_WEST_WORLD_MONEY_UP_DATA/MoneyUpEndTimestamp"
                                                  : "MONEY_UP_DATA/MoneyUpEndTimestamp";
        return Get(end) - static_cast<double>(Rule<Clock>().NowMilliseconds()) / 1000;
    }
};

// A set-back that no frame sees before a quit is the player's as much as one in play: the boost loses what it loses
// through the same quits with the clock left alone, however many of them there are, and whatever part of a second the
// set-back holds.
TEST_P(SetBacksBeforeAQuit, TakeFromABoostWhatTheSameQuitsTakeWithTheClockLeftAlone) {
    const double leftAlone = BoostLeft(false);
    EXPECT_NEAR(BoostLeft(true), leftAlone, 1);
}

INSTANTIATE_TEST_SUITE_P(
    ClockMoves, SetBacksBeforeAQuit,
    testing::Values(QuitsAfterSetBacks{"TenMinutesThirtyTimesInTheFactory", false, 30, 5, 600},
                    QuitsAfterSetBacks{"TenMinutesThirtyTimesInDaruDirev", true, 30, 5, 600},
                    QuitsAfterSetBacks{"HalfASecond200TimesInTheFactory", false, 200, 0.7, 0.5},
                    // The part of a second that waits for the next set-back outlasts the
                    // absence.
                    QuitsAfterSetBacks{"TenMinutesAndThreeTenthsThirtyTimesAndTwoSecondsAway", false, 30, 5, 600.3, 2},
                    QuitsAfterSetBacks{"ASecondAndThreeTenths100TimesInDaruDirev", true, 100, 0.4, 1.3}),
    [](const auto& row) { return std::string(row.param.name); });

// The season of this save began at midnight today, its first day; its day of tasks ends at midnight.
std::string Season() {
    return R"("PASS_TASK_SYSTEM_DATA": {"IsStartPass": true, "StartTime": "2026-03-01T00:00:00",
        "PassEndTime": "2026-03-15T00:00:00", "TaskEndTime": "2026-03-02T00:00:00", "AllWeedSeedCount": 1320,
        "PassNormalRewardState": {"1": 1}, "PassTaskSystemData": {"TaskSystemStateObjectDic": {"0": {"Count": 5}},
        "LastLoginTime": "2026-03-01T00:00:00"}},
        "ES3_CACHE_DATE": "2026-3-1", "ES3_CACHE_RV_COUNT": 3,
        "SHOP_DATA": {"WatchBoxAdDataId": "2026-3-1", "WatchBoxAdCount": 3},
        "GAME_DATA": {"IsVip": true, "VipOpenChestDateString": "2026-3-1"},
        "ES3_CACHE_WEST_WORLD_DATA": {"IsOpen": true,
            "WestWorldMilestoneData": {"WestWorldRewardRound": 218, "MaxDollar": 5e4}})";
}

/// Sets the zone from now on, as a flight would.
void Fly(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

TEST_F(ClockMoves, LocalTimeBeforeTheSeasonsStartKeepsTheSeasonItsDayAndTheDaysCounts) {
    struct Case {
        std::string how;
        std::string back;
        std::string right;
        const char* zoneBack = "UTC0";
        const char* zoneRight = "UTC0";
    };
    for (const Case& c : {
             Case{"the clock set back a day", "skip -86400 \n wait 2", "skip 86400 \n wait 2"},
             Case{"the clock set back a day across a restart", "restart -86400 \n until started \n wait 2",
                  "restart 86400 \n until started \n wait 2"},
             // 09:30 UTC is 23:30 on the first day at +14 and 22:30 the day before at -11.
             Case{"a flight west across the date line", "wait 2", "wait 2", "YYY11", "XXX-14"},
         }) {
        SCOPED_TRACE(c.how);
        Fly(c.zoneRight);
        StartWith(Season());
        const auto expectKept = [this] {
            Run(R"(expect PASS_TASK_SYSTEM_DATA/AllWeedSeedCount == 1320
                   expect PASS_TASK_SYSTEM_DATA/PassEndTime == "2026-03-15T00:00:00"
                   expect PASS_TASK_SYSTEM_DATA/PassNormalRewardState/1 == 1
                   expect PASS_TASK_SYSTEM_DATA/PassTaskSystemData/TaskSystemStateObjectDic/0/Count == 5
                   expect ES3_CACHE_WEST_WORLD_DATA/WestWorldMilestoneData/WestWorldRewardRound == 218
                   expect ES3_CACHE_WEST_WORLD_DATA/WestWorldMilestoneData/MaxDollar == 5e4)");
            EXPECT_FALSE(InScene<WestWorldManager>().CanCollect()) << "Daru Direv's round goes on";
            EXPECT_EQ(Storage().rvCount, 3);
            EXPECT_EQ(Rule<ShopSo>().GetWatchBoxAdCount(), 3) << "the free box's adverts of the day";
            EXPECT_TRUE(Rule<ShopSo>().HasOpenedVipChestToday());
        };
        Fly(c.zoneBack);
        Run(c.back);
        expectKept();
        Fly(c.zoneRight);
        Run(c.right);
        expectKept();
    }
    Fly("UTC0");
    // Past the end, the next season opens as ever.
    Run(R"(skip 1209600
           wait 2
           expect PASS_TASK_SYSTEM_DATA/PassEndTime == "2026-03-29T00:00:00"
           expect PASS_TASK_SYSTEM_DATA/AllWeedSeedCount != 1320)");
}

// Daru Direv's round 218, in which the driver's clock starts, ends 62.5 hours later; round 219 opens 36 hours after
// that.
constexpr std::int64_t kRoundEnds = kStart + 225000;
constexpr std::int64_t kNextRoundOpens = kRoundEnds + 129600;
constexpr std::int64_t kNextRoundEnds = kNextRoundOpens + 259200;

class DaruDirevRound : public ClockMoves {
protected:
    void SkipTo(std::int64_t when) { Run("skip " + std::to_string(when - Rule<Clock>().Now()) + " \n wait 2"); }
    WestWorldMilestoneData& Score() { return Storage().WestWorldData->WestWorldMilestoneData; }
    bool IsEntryShown() { return GetEngine().Root().Require("Menu/WestWorldEntry").IsActiveInHierarchy(); }

    /// Collects the milestones on the main map, from the page that a start offers, and gives the diamonds and hire
    /// cards that they paid.
    double Collect() {
        const double before = Diamonds() + HireCards();
        Run("until page Menu");
        GetChannels().uiShowSE.Raise({UI_TYPE::WestWorldMilestoneReward});
        Run(R"(until tappable WestWorldMilestoneReward/Collect
               tap WestWorldMilestoneReward/Collect
               until tappable PackageRewardGet/Continue
               tap PackageRewardGet/Continue
               until page Menu)");
        return Diamonds() + HireCards() - before;
    }
};

TEST_F(DaruDirevRound, ARoundIsPaidOnceWhereverTheClockOrTheZoneTakesItsCycle) {
    struct Case {
        std::string how;
        std::int64_t collectAt;
        const char* zoneAtCollect;
        std::string back;
    };
    for (const Case& c : {
             Case{"the clock set back into the round's last hours", kRoundEnds + 100, "UTC0", "skip -18000"},
             Case{"the same across a restart", kRoundEnds + 100, "UTC0", "restart -18000 \n until started"},
             // 14 hours east ends the round at once; back in UTC, it has three hours left.
             Case{"a flight across the date line and back", kRoundEnds - 3 * 3600, "XXX-14", "wait 120"},
         }) {
        SCOPED_TRACE(c.how);
        Fly("UTC0");
        StartWith(R"("DIAMOND_BALANCE": {"Amount": 0}, "HIRE_CARD_BALANCE": {"Amount": 0},
            "ES3_CACHE_WEST_WORLD_DATA": {"IsOpen": true,
                "WestWorldMilestoneData": {"WestWorldRewardRound": 218, "MaxDollar": 1e7}})");
        SkipTo(c.collectAt);
        Fly(c.zoneAtCollect);
        Wait(2);
        const double paid = Collect();
        ASSERT_GT(paid, 0);
        Fly("UTC0");
        Run(c.back);
        CollectIfOffered("Offline", "COIN_BALANCE/Amount");
        ASSERT_LT(Rule<Clock>().Now(), kRoundEnds) << "the cycle's round is the one paid";

        Run("until page Menu");
        EXPECT_FALSE(IsEntryShown()) << "offered again";
        EXPECT_NE(InScene<WestWorldManager>().WestWorldState, WEST_WORLD_STATE::OPEN);
        // The milestone page, wherever it comes from, does not let the player in.
        GetChannels().uiShowSE.Raise({UI_TYPE::WestWorldMilestoneReward});
        Run("until page WestWorldMilestoneReward \n wait 1");
        InScene<WestWorldManager>().SetCurrentRound();  // as the map does on arrival
        Run("tap Join \n wait 3");
        EXPECT_FALSE(Rule<SceneState>().isInWestWorld) << "joined again";
        EXPECT_EQ(Score().WestWorldRewardRound, -1) << "stamped again";
        Run("tap Close \n until page Menu");

        SkipTo(kRoundEnds + 100);
        EXPECT_FALSE(InScene<WestWorldManager>().CanCollect()) << "paid again";

        // The next round opens and pays as ever.
        SkipTo(kNextRoundOpens + 60);
        Run("tap WestWorldEntry \n until tappable Join \n tap Join \n until page WestWorldMenu");
        EXPECT_EQ(Score().WestWorldRewardRound, 219);
        Score().MaxDollar = 1e7;
        Run("tap BackToWorld \n until page Menu 10");
        SkipTo(kNextRoundEnds + 100);
        EXPECT_EQ(Collect(), paid);
    }
    Fly("UTC0");
}

TEST_F(ClockMoves, NoStretchOfTimeIsPaidTwice) {
    constexpr Return kDayAhead{"restart 86400", true};
    constexpr Return kDayBack{"restart -86400", false};
    constexpr Return kDayAheadAgain{"restart 86400", false};
    const TimeAwayCase cases[] = {
        {"a day to and fro",
         kBusyTown,
         Place::Factory,
         {kDayAhead, kDayBack, kDayAheadAgain, kDayBack, kDayAheadAgain}},
        {"a day to and fro", kBusyTown, Place::Town, {kDayAhead, kDayBack, kDayAheadAgain, kDayBack, kDayAheadAgain}},
        // Daru Direv is open for only a few days of its cycle.
        {"hours to and fro",
         kEverythingOpen,
         Place::DaruDirev,
         {{"restart 21600", true}, {"restart -21600", false}, {"restart 21600", false}}},
        {"time played, then the clock set back while playing",
         kBusyTown,
         Place::Factory,
         {{"skip -86400 \n wait 3 \n restart 86400", false}}},
        {"time played in the town, then the clock set back while playing",
         kBusyTown,
         Place::Town,
         {kDayAhead, {"skip -86400 \n wait 3 \n restart 86400", false}}},
        {"the clock moved on while playing, and the town entered within the second",
         kBusyTown,
         Place::Town,
         {{"restart \n until page Menu \n skip 86400 \n tap Menu/Town", true}}},
        {"an honest absence past the mark", kBusyTown, Place::Town, {kDayAhead, kDayBack, {"restart 97200", true}}},
        // The dialog measured the absence before the clock went back, and it pays up to there.
        {"the clock set back a day as the welcome back page opens",
         kBusyTown,
         Place::Factory,
         {{"restart 7200 \n until page Offline \n skip -86400", true}, {"restart 86400", false}}},
        {"the clock set back a day as the town's welcome back page opens",
         kBusyTown,
         Place::Town,
         {kDayAhead,
          {"restart 7200 \n until tappable Offline/Collect \n tap Offline/Collect \n until page Menu \n tap Menu/Town "
           "\n until page SmallTownOffline \n skip -86400",
           true},
          {"restart 86400", false}}},
        {"a mark that ran more than a week ahead gives way",
         kBusyTown,
         Place::Factory,
         {{"restart 864000", true}, {"restart -864000", false}, {"restart 864000", true}}},
        // The stamp of the factory's last tick lies ahead with the mark: a start that ends before its first tick leaves
        // the next absence to be measured from the start.
        {"the clock set back more than a week, and the game quit before its first tick",
         kBusyTown,
         Place::Factory,
         {{"restart 864000", true}, {"restart -864000 \n wait 0.5 \n restart 7200", true}}},
        {"the clock set back more than a week, and the game ended before its first tick",
         kBusyTown,
         Place::Factory,
         {{"restart 864000", true}, {"restart -864000 \n wait 0.5 \n crash 7200", true}}},
    };
    for (const TimeAwayCase& row : cases) {
        SCOPED_TRACE(row.name);
        StartFrom(row.save);
        Enter(row.place);
        Wait(3);
        for (std::size_t index = 0; index < row.returns.size(); ++index) {
            const Return& back = row.returns[index];
            Run(back.move);
            Run("until started");
            const double paid = Enter(row.place);
            EXPECT_EQ(paid > 0, back.pays) << "return " << index + 1 << " (" << back.move << ") paid " << paid;
        }
    }
}

/// A Welcome Back page left unpaid: what it offers, and the time away that it showed.
struct Offer {
    double reward = 0;
    std::int64_t away = 0;
};

/// Leaves a place's Welcome Back page up, after an hour away, and gives what it offers.
class WelcomeBack : public ClockMoves {
protected:
    static const char* SaveFor(Place place) { return place == Place::DaruDirev ? kEverythingOpen : kBusyTown; }
    static const char* PageOf(Place place) { return place == Place::Town ? "SmallTownOffline" : "Offline"; }

    Offer Offered(Place place) {
        auto& offline = Rule<OfflineSo>();
        if (place == Place::Town) return {offline.GetSmallTownOfflineReward(), offline.SmallTownOfflineDuration};
        return {offline.GetOfflineReward(), offline.GetGameOfflineDuration()};
    }

    /// Waits for the place's page and gives its offer, leaving it up.
    Offer PageUp(Place place) {
        Run(std::string("until tappable ") + PageOf(place) + "/Collect");
        return Offered(place);
    }

    Offer AnHourAway(Place place) {
        StartFrom(SaveFor(place));
        switch (place) {
            case Place::Factory:
                Wait(3);
                Run("restart 3600 \n until started");
                break;
            case Place::Town:
                Enter(Place::Town);
                Wait(3);
                Run("restart 3600 \n until started");
                CollectIfOffered("Offline", "COIN_BALANCE/Amount");
                Run("until page Menu \n tap Menu/Town");
                break;
            case Place::DaruDirev:
                Enter(Place::DaruDirev);
                Wait(3);
                ToMap(false);
                Run("skip 3600 \n tap WestWorldEntry \n until page WestWorldMilestoneReward \n tap Join");
                break;
        }
        return PageUp(place);
    }

    /// After a start: goes to the place, and gives what its page offers and what collecting it paid.
    std::pair<Offer, double> ComeBack(Place place) {
        if (place != Place::Factory) CollectIfOffered("Offline", "COIN_BALANCE/Amount");
        if (place == Place::Town) Run("until page Menu \n tap Menu/Town");
        if (place == Place::DaruDirev)
            Run("until page Menu \n tap WestWorldEntry \n until page WestWorldMilestoneReward \n tap Join");
        Wait(2);
        const Offer offer = Offered(place);
        return {offer, CollectIfOffered(PageOf(place), BalanceOf(place))};
    }

    static std::string BalanceOf(Place place) {
        return place == Place::Town        ? "SMALL_TOWN_BALANCE/Amount"
               : place == Place::DaruDirev ? "ES3_CACHE_WEST_WORLD_COIN_BALANCE/Amount"
                                           : "COIN_BALANCE/Amount";
    }
};

/// A place left an hour ago, kept as a file so that each trial starts from it with one launch.
struct LeftAnHourAgo {
    std::filesystem::path file;
    std::int64_t clock = 0;  // when it was left
};

/// The frames after the start of a return to a place, or of the move into it, at which its Welcome Back page measures
/// its absence, can first be tapped, and first sees a tick.
struct PageFrames {
    int measured = -1;
    int tappable = -1;
    int ticked = -1;
};

class WelcomeBackFrames : public WelcomeBack, public testing::WithParamInterface<Place> {
protected:
    std::int64_t& OfferedAway(Place place) {
        GameTime& stamps = *Storage().GameTime;
        return place == Place::Town        ? stamps.offeredSmallTownAway
               : place == Place::DaruDirev ? stamps.offeredWestWorldAway
                                           : stamps.offeredAway;
    }

    /// Plays in the place for a few seconds, and leaves the game as a quit does.
    LeftAnHourAgo Leave(Place place) {
        StartFrom(SaveFor(place));
        Enter(place);
        Wait(3);
        if (place == Place::DaruDirev) ToMap(false);
        driver->session.Quit();
        LeftAnHourAgo left{folder.Path() / "left.json", driver->session.clock.Now()};
        std::filesystem::copy_file(driver->session.DataPath() / "MERRODALE", left.file,
                                   std::filesystem::copy_options::overwrite_existing);
        return left;
    }

    /// Comes back an hour later, up to the frame before the place's return starts: the launch for the factory, the
    /// move for the others. Daru Direv's hour passes in the factory, which runs meanwhile.
    void ComeBackAnHourLater(Place place, const LeftAnHourAgo& left) {
        if (place != Place::DaruDirev) {
            driver.emplace(playtest::Options{.save = left.file, .clock = left.clock + 3600});
            GoBackTo(place);
            return;
        }
        driver.emplace(playtest::Options{.save = left.file, .clock = left.clock});
        Run("until page Menu \n skip 3600");
        ScenePersistence::Instance(GetEngine())->LoadToWestWorld();
    }

    /// From a start after hours away, collecting the factory's page on the way, to the place.
    void GoBackTo(Place place) {
        if (place == Place::Factory) return;
        Run("until tappable Offline/Collect \n tap Offline/Collect \n until page Menu");
        Run(place == Place::Town ? "tap Menu/Town"
                                 : "tap WestWorldEntry \n until page WestWorldMilestoneReward \n tap Join");
    }

    /// Waits for the place's page and collects it: what it offered, and what it paid.
    std::pair<Offer, double> Collect(Place place) {
        const Offer offer = PageUp(place);
        const double before = Get(BalanceOf(place));
        Run(std::string("tap ") + PageOf(place) + "/Collect \n wait 1");
        return {offer, Get(BalanceOf(place)) - before};
    }

    PageFrames Watch(Place place, const LeftAnHourAgo& left) {
        ComeBackAnHourLater(place, left);
        PageFrames frames;
        int frame = 0;
        const SubscriptionId ticks = GetChannels().intervalVoidSo.Subscribe(GetEngine().Root(), [&] {
            if (frames.measured >= 0 && frames.ticked < 0) frames.ticked = frame;
        });
        for (; frame < 600 && frames.ticked < 0; ++frame) {
            driver->session.Step();
            if (frames.measured < 0 && OfferedAway(place) > 0) frames.measured = frame;
            if (frames.tappable < 0 && driver->hands.CanTap(std::string(PageOf(place)) + "/Collect"))
                frames.tappable = frame;
        }
        GetChannels().intervalVoidSo.Unsubscribe(ticks);
        return frames;
    }
};

// The seconds on the page are played, and pay nothing; a crash before the page was saved loses what they earned, so
// they may be paid as time away.
TEST_F(WelcomeBack, AnAbsenceLeftOnItsPageIsOfferedAgainWithTheTimeAwaySinceAndPaidOnce) {
    constexpr std::int64_t kAwaySince = 60;
    const std::pair<const char*, Place> places[] = {
        {"the factory", Place::Factory}, {"the town", Place::Town}, {"Daru Direv", Place::DaruDirev}};
    for (const auto& [name, place] : places) {
        for (const char* ending : {"restart 60", "pause \n crash 60", "crash 60"}) {
            for (const int onThePage : {0, 5}) {
                SCOPED_TRACE(std::string(name) + ", " + ending + ", " + std::to_string(onThePage) + " s on the page");
                const Offer first = AnHourAway(place);
                ASSERT_NEAR(first.away, 3600, 10);
                ASSERT_GT(first.reward, 0);
                Wait(onThePage);
                Run(ending);
                Run("until started");
                const auto [again, paid] = ComeBack(place);
                EXPECT_GE(again.away, first.away + kAwaySince);
                EXPECT_LE(again.away, first.away + kAwaySince + onThePage + 15);
                // The income is the same, so the reward follows the time away.
                const double promised = first.reward * static_cast<double>(again.away) / first.away;
                EXPECT_NEAR(paid, promised, promised * 0.01 + 2);

                Run("restart 60 \n until started");
                EXPECT_EQ(ComeBack(place).second, 0) << "paid twice";
            }
        }
    }
}

// Daru Direv is shut a day before; its page comes again once the clock is set right.
TEST_F(WelcomeBack, AnAbsenceLeftOnItsPageWhileTheClockWentBackADayIsPaidOnce) {
    for (const Place place : {Place::Factory, Place::Town, Place::DaruDirev}) {
        SCOPED_TRACE(PageOf(place));
        const Offer first = AnHourAway(place);
        Run("skip -86400 \n wait 2 \n restart 60 \n until started");
        if (place != Place::DaruDirev) {
            const auto [again, paid] = ComeBack(place);
            EXPECT_EQ(again.away, first.away) << "nothing since, the clock being behind";
            EXPECT_NEAR(paid, first.reward, first.reward * 0.01 + 2);
        }
        Run("restart 86400 \n until started");
        const auto [again, paid] = ComeBack(place);
        if (place != Place::DaruDirev) {
            EXPECT_EQ(paid, 0) << "the day that the clock went back was played";
            continue;
        }
        EXPECT_GE(again.away, first.away + 60);
        EXPECT_LE(again.away, first.away + 120);
        const double promised = first.reward * static_cast<double>(again.away) / first.away;
        EXPECT_NEAR(paid, promised, promised * 0.01 + 2);
        Run("restart 60 \n until started");
        EXPECT_EQ(ComeBack(place).second, 0) << "paid twice";
    }
}

// A crash at any frame from the measure of an absence to past the first tick, with the page up or about to show, then
// two hours more away: the next page offers both absences, each within its own limit, and so pays what a player who
// collected at once had for the two. An offer that a crash loses is measured again with the two hours as one absence
// of three, under the limit of two.
TEST_P(WelcomeBackFrames, ACrashAtAnyOfItsFirstFramesThenTwoHoursAwayPaysWhatCollectingAtOnceDid) {
    constexpr std::int64_t kAwayAfter = 7200;
    const Place place = GetParam();
    const LeftAnHourAgo left = Leave(place);
    ComeBackAnHourLater(place, left);
    const auto [first, collected] = Collect(place);
    ASSERT_NEAR(first.away, 3600, 10);
    Run("restart " + std::to_string(kAwayAfter) + " \n until started");
    GoBackTo(place);
    const double collectedAfter = Collect(place).second;
    ASSERT_GT(collectedAfter, collected * 1.5) << "two hours pay about twice what one does";
    const double promised = collected + collectedAfter;

    const PageFrames frames = Watch(place, left);
    ASSERT_GE(frames.measured, 0);
    ASSERT_GT(frames.tappable, frames.measured);
    ASSERT_GT(frames.ticked, frames.tappable);
    for (int crashAt = frames.measured; crashAt <= frames.ticked + 1; ++crashAt) {
        SCOPED_TRACE(Format("a crash at frame {0}: measured at {1}, tappable at {2}, the first tick at {3}", crashAt,
                            frames.measured, frames.tappable, frames.ticked));
        ComeBackAnHourLater(place, left);
        for (int frame = 0; frame <= crashAt; ++frame) {
            driver->session.Step();
        }
        Run("crash " + std::to_string(kAwayAfter) + " \n until started");
        GoBackTo(place);
        const auto [again, paid] = Collect(place);
        EXPECT_GE(again.away, first.away + kAwayAfter);
        EXPECT_LE(again.away, first.away + kAwayAfter + 10) << "with the seconds that it takes to get there";
        EXPECT_NEAR(paid, promised, promised * 0.01 + 2);
    }
}

// A place to a test, so that the three run side by side.
INSTANTIATE_TEST_SUITE_P(EveryPlace, WelcomeBackFrames, testing::Values(Place::Factory, Place::Town, Place::DaruDirev),
                         [](const auto& info) {
                             return std::string(info.param == Place::Factory ? "TheFactory"
                                                : info.param == Place::Town  ? "TheTown"
                                                                             : "DaruDirev");
                         });

}  // namespace
}  // namespace merrodale
