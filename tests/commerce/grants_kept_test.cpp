// A grant is one step in the file: a crash in the frame that grants it, or half a second later, leaves the file with
// all of it, just as a quit at that moment does. The first row is the town's blueprint box topped up with town coins,
// where a write during the clip draw would keep the clips without the top-up, the box and the pass's seeds.

#include <algorithm>
#include <map>
#include <vector>

#include "engine/storage/durable_file.h"
#include "playtest/record_query.h"
#include "support/game_fixture.h"

namespace merrodale {
namespace {

/// A grant that the player makes with a tap, from a small save.
struct GrantRow {
    const char* name;
    /// A file of tests/saves, and records merged into it, member by member ("{}" for none).
    const char* save;
    const char* records;
    /// From the menu to just before the grant.
    const char* reach;
    /// The tap whose frame grants it.
    const char* grant;
    /// What else this grant alone changes, by path, such as the orders that diamonds call.
    std::vector<const char*> alsoHeld = {};
};

/// What only grants change: the balances, the town's coins in a town that earns none by itself, the pass, the boxes
/// waiting, the managers' and the administrators' cards, the clips and the blueprints.
constexpr const char* kOnlyGrants[] = {
    "DIAMOND_BALANCE/Amount",
    "AD_TICKET_BALANCE/Amount",
    "HIRE_CARD_BALANCE/Amount",
    "BUILDING_CARD_BALANCE/Amount",
    "ES3_CACHE_WEED_CAKE_BALANCE/Amount",
    "ES3_CACHE_WEED_WINE_BALANCE/Amount",
    "SMALL_TOWN_BALANCE/Amount",
    "PASS_TASK_SYSTEM_DATA/AllWeedSeedCount",
    "PASS_TASK_SYSTEM_DATA/PassTaskSystemData/TaskSystemStateObjectDic",
    "GAME_DATA/WaitingBoxes",
    "MANAGER_DATA/ManagerStates",
    "ES3_CACHE_SMALL_TOWN_DATA/AdministratorStates",
    "ES3_CACHE_FESTIVAL_DATA/Chips",
    "ES3_CACHE_FESTIVAL_DATA/FestivalLevelDic",
};

/// Values by their paths in the file.
using Held = std::map<std::string, std::string>;

/// A line for each path whose value differs, or that only one of them holds; empty when they agree.
std::string Differences(const Held& found, const Held& wanted) {
    std::string differences;
    Held both = found;
    both.insert(wanted.begin(), wanted.end());
    for (const auto& [path, value] : both) {
        const auto had = found.find(path);
        const auto want = wanted.find(path);
        const std::string have = had == found.end() ? "nothing" : had->second;
        const std::string should = want == wanted.end() ? "nothing" : want->second;
        if (have != should) differences += Format("{0}: {1}, where a quit keeps {2}\n", path, have, should);
    }
    return differences;
}

void PrintTo(const GrantRow& row, std::ostream* out) {
    *out << row.name;
}

class GrantsKeptTest : public GameFixture, public testing::WithParamInterface<GrantRow> {
protected:
    static Held OnlyGrants(const GrantRow& row, const Json& records) {
        Json::Object values;
        const auto hold = [&](const char* path) {
            if (const Json* value = playtest::FindRecord(records, path)) playtest::FlattenRecords(*value, path, values);
        };
        std::ranges::for_each(kOnlyGrants, hold);
        std::ranges::for_each(row.alsoHeld, hold);
        Held held;
        for (const auto& [path, value] : values)
            held[path] = value.Dump();
        return held;
    }

    Held OnTheDisk(const GrantRow& row) {
        const auto file = ReadFileIfPresent(driver->session.DataPath() / "MERRODALE");
        return file ? OnlyGrants(row, Json::Parse(*file)) : Held{};
    }

    void StartFromRow(const GrantRow& row) {
        Json records = Json::Parse(ReadFileIfPresent(TestSave(row.save)).value());
        playtest::MergeRecords(records, Json::Parse(row.records));
        Start(records.Dump());
    }
};

TEST_P(GrantsKeptTest, ACrashInItsFrameOrHalfASecondLaterKeepsAllOfItAsAQuitDoes) {
    const GrantRow& row = GetParam();
    for (const double later : {0.0, 0.5}) {
        SCOPED_TRACE(Format("{0} s after the grant", later));
        StartFromRow(row);
        Run(row.reach);
        const auto before = OnlyGrants(row, driver->session.Records());
        Run(row.grant);
        Wait(later);
        // A crash writes nothing: it leaves the file as it stands.
        const auto crashed = OnTheDisk(row);
        driver->session.Quit();
        const auto quit = OnTheDisk(row);
        ASSERT_NE(quit, before) << "the grant gives nothing";
        EXPECT_EQ(Differences(crashed, quit), "");
    }
}

/// A town whose first blueprint lacks one clip of its last level: its box can draw only that one, and tops up the rest
/// with 600 town coins.
constexpr char kLastClipMissing[] = R"({"ES3_CACHE_FESTIVAL_DATA": {"FestivalLevelDic": {"0": 9},
    "Chips": {"0": {"0": 1, "1": 1, "2": 1, "3": 1, "4": 1, "5": 1, "6": 1, "7": 1}}}})";

// The spends of diamonds, advert tickets and town coins on pages whose closing saves nothing. A crash before the first
// save pays the pass's login again, which is why these rows too wait for it.

/// The orders wait from the driver's clock at the start, and what calling them draws is held too.
constexpr char kOrdersWaiting[] = R"({"ORDER_DATA": {"OrderState": 1, "orderBeginWaitingTime": 1772357400}})";
constexpr char kOrdersWaitingAndATicket[] = R"({"AD_TICKET_BALANCE": {"Amount": 1},
    "ORDER_DATA": {"OrderState": 1, "orderBeginWaitingTime": 1772357400}})";
const std::vector<const char*> kOrders{"ORDER_DATA/OrderState", "ORDER_DATA/CurrentOrderObjects"};

/// A manager of level 2 who needs one card more, and the hire cards, that 95 diamonds buy.
constexpr char kManagerShortOfCards[] = R"({"DIAMOND_BALANCE": {"Amount": 95}, "HIRE_CARD_BALANCE": {"Amount": 30},
    "MANAGER_DATA": {"ManagerStates": {"0": {"Level": 2, "SummonCardCount": 1}}}})";

// Each waits for the first tick, which opens the pass that counts a box and pays a login.
INSTANTIATE_TEST_SUITE_P(
    EveryGrant, GrantsKeptTest,
    testing::Values(GrantRow{"TownBlueprintBoxToppedUp", "first-town-visit", kLastClipMissing,
                             "wait 2 \n tap ShopEntry \n until page Shop \n tap TownTab",
                             "tap com.smalltown.box.1500/Buy"},
                    GrantRow{"TownBlueprintBox", "first-town-visit", "{}",
                             "wait 2 \n tap ShopEntry \n until page Shop \n tap TownTab",
                             "tap com.smalltown.box.1500/Buy"},
                    GrantRow{"BlueprintBoxForDiamonds", "first-town-visit", kLastClipMissing,
                             "wait 2 \n tap ShopEntry \n until page Shop", "tap com.tarnwick.smalltown.box.150/Buy"},
                    GrantRow{"NewOrdersForDiamonds", "shopper", kOrdersWaiting,
                             "wait 2 \n tap Orders \n until page Order", "tap CallByDiamonds", kOrders},
                    GrantRow{"NewOrdersForAnAdvertTicket", "shopper", kOrdersWaitingAndATicket,
                             "wait 2 \n tap Orders \n until page Order", "tap CallByAdvert", kOrders},
                    GrantRow{"AManagersMissingCardsForDiamonds", "shopper", kManagerShortOfCards,
                             R"(wait 2
                                tap Managers
                                until page Manager
                                tap MANAGER_CLIP_1
                                until page ManagerLevelUp
                                tap ManagerLevelUpButton
                                until page ManagerLevelUpExchange)",
                             "tap BuyCards"},
                    GrantRow{"AnAdministratorsMissingCardsForDiamonds", "busy-town", "{}",
                             R"(wait 2
                                tap Town
                                until page SmallTownMenu
                                tap Administrators
                                until page SmallTownAdministrator
                                tap ADMINISTRATOR_2
                                until page SmallTownAdministratorLevelUp
                                tap ManagerLevelUpButton
                                until page SmallTownAdministratorLevelUpExchange)",
                             "tap BuyCards"},
                    GrantRow{"PassSeedsForDiamonds",
                             "offers",
                             "{}",
                             "wait 2 \n tap Pass \n until page PassSystem \n tap AddSeeds \n until page "
                             "DiamondBuyWeedSeed",
                             "tap BuySeeds",
                             {"PASS_TASK_SYSTEM_DATA/DiamondBuyTimes"}},
                    GrantRow{"ShopsManagerCardsDrawnAgainForDiamonds",
                             "shopper",
                             "{}",
                             R"(wait 2
                                tap ShopEntry
                                until page Shop
                                tap TownTab
                                until tappable Reroll
                                tap Reroll
                                until page ShopManagerCardRefresh)",
                             "tap ShopManagerCardRefresh/Confirm",
                             {"SHOP_DATA/RandomManagerTypes", "SHOP_DATA/BuyManagerTypes"}},
                    GrantRow{"AManagerCardForTownCoins",
                             "shopper",
                             R"({"SMALL_TOWN_BALANCE": {"Amount": 2000}})",
                             "wait 2 \n tap ShopEntry \n until page Shop \n tap TownTab",
                             "tap com.smalltown.manager.0/Buy",
                             {"SHOP_DATA/BuyManagerTypes"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace merrodale
