// A grant is one step in the file: a crash in the frame that grants it, or half a second later, leaves the file with
// all of it, just as a quit at that moment does. The rows are the promise trial's, and a few of this table's own. The
// first is the town's blueprint box topped up with town coins, where a write during the clip draw would keep the clips
// without the top-up, the box and the pass's seeds.

#include <algorithm>
#include <map>
#include <vector>

#include "engine/storage/durable_file.h"
#include "playtest/record_query.h"
#include "support/game_fixture.h"
#include "support/grant_rows.h"

namespace merrodale {
namespace {

using stress::Grant;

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

class GrantsKeptTest : public GameFixture, public testing::WithParamInterface<Grant> {
protected:
    static Held OnlyGrants(const Grant& row, const Json& records) {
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

    Held OnTheDisk(const Grant& row) {
        const auto file = ReadFileIfPresent(driver->session.DataPath() / "MERRODALE");
        return file ? OnlyGrants(row, Json::Parse(*file)) : Held{};
    }

    void StartFromRow(const Grant& row) {
        Json records = Json::Parse(ReadFileIfPresent(TestSave(row.save)).value());
        playtest::MergeRecords(records, Json::Parse(row.records));
        Start(records.Dump());
    }
};

TEST_P(GrantsKeptTest, ACrashInItsFrameOrHalfASecondLaterKeepsAllOfItAsAQuitDoes) {
    const Grant& row = GetParam();
    for (const double later : {0.0, 0.5}) {
        SCOPED_TRACE(Format("{0} s after the grant", later));
        StartFromRow(row);
        // The first tick opens the pass, which counts a box, and pays a login that a crash before the first save
        // would pay again.
        Run("until page Menu \n skip-tutorial \n wait 2");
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

/// The orders wait from the driver's clock at the start, and what calling them draws is held too.
constexpr char kOrdersWaitingAndATicket[] = R"({"AD_TICKET_BALANCE": {"Amount": 1},
    "ORDER_DATA": {"OrderState": 1, "orderBeginWaitingTime": 1772357400}})";

/// The grants of the promise trial that a tap makes in one frame: every box that draws blueprint clips, and every
/// spend of diamonds on a page whose closing saves nothing; and, as this table's own, the same boxes with and without
/// a top-up, and spends of advert tickets and town coins that were always saved.
std::vector<Grant> Rows() {
    std::vector<Grant> rows;
    for (const char* name :
         {"the town's blueprint box", "a blueprint box bought for diamonds", "new orders bought for diamonds",
          "a manager's cards bought for diamonds", "an administrator's cards bought for diamonds",
          "pass seeds bought for diamonds", "the shop's manager cards drawn again for diamonds"}) {
        rows.push_back(stress::GrantNamed(name));
    }
    const Grant& townBox = stress::GrantNamed("the town's blueprint box");
    const Grant& diamondBox = stress::GrantNamed("a blueprint box bought for diamonds");
    const Grant& newOrders = stress::GrantNamed("new orders bought for diamonds");
    rows.push_back({.name = "the town's blueprint box with no top-up",
                    .save = townBox.save,
                    .records = "{}",
                    .reach = townBox.reach,
                    .grant = townBox.grant});
    rows.push_back({.name = "a blueprint box bought for diamonds and topped up",
                    .save = diamondBox.save,
                    .records = stress::kLastClipMissing,
                    .reach = diamondBox.reach,
                    .grant = diamondBox.grant});
    rows.push_back({.name = "new orders bought with an advert ticket",
                    .save = newOrders.save,
                    .records = kOrdersWaitingAndATicket,
                    .reach = newOrders.reach,
                    .grant = "tap CallByAdvert",
                    .alsoHeld = newOrders.alsoHeld});
    rows.push_back({.name = "a manager card bought for town coins",
                    .save = "shopper",
                    .records = R"({"SMALL_TOWN_BALANCE": {"Amount": 2000}})",
                    .reach = "tap ShopEntry \n until page Shop \n tap TownTab",
                    .grant = "tap com.smalltown.manager.0/Buy",
                    .alsoHeld = {"SHOP_DATA/BuyManagerTypes"}});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryGrant, GrantsKeptTest, testing::ValuesIn(Rows()), stress::RowName);

}  // namespace
}  // namespace merrodale
