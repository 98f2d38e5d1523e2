// Each spend of diamonds, advert tickets or town coins on a page whose closing saves nothing, crashed in the frame of
// the spend and half a second later: after the next start the player holds what a player who quit at that moment holds.

#include <array>
#include <map>

#include "factory/orders/order_data.h"
#include "infrastructure/save/game_time.h"
#include "progression/managers/manager_data.h"
#include "support/game_fixture.h"

namespace merrodale {
namespace {

/// What only a grant or a spend changes, by record path. The town's coins are left out, since its buildings earn them,
/// and so are the orders, which are drawn afresh unless a spend has drawn them.
constexpr std::array kHeld{
    "DIAMOND_BALANCE/Amount",
    "AD_TICKET_BALANCE/Amount",
    "HIRE_CARD_BALANCE/Amount",
    "MANAGER_DATA/ManagerStates",
    "ES3_CACHE_SMALL_TOWN_DATA/AdministratorStates",
    "PASS_TASK_SYSTEM_DATA/AllWeedSeedCount",
    "PASS_TASK_SYSTEM_DATA/DiamondBuyTimes",
    "SHOP_DATA/RandomManagerTypes",
    "SHOP_DATA/BuyManagerTypes",
};

using Holdings = std::map<std::string, std::string>;

struct Spend {
    const char* name;
    const char* save;  // of tests/saves
    /// Changes to the save's records, which the fixture then saves.
    void (*setUp)(StorageDataSo& storage);
    const char* reach;  // a script, from the menu to the page of the spend
    const char* spend;
    /// Further record paths that this spend changes.
    std::vector<std::string> alsoHeld = {};
};

void PrintTo(const Spend& spend, std::ostream* out) {
    *out << spend.name;
}

class SpendsKeptTest : public GameFixture, public testing::WithParamInterface<Spend> {
protected:
    Holdings Held(const Spend& spend) const {
        const Json records = driver->session.Records();
        std::vector<std::string> paths(kHeld.begin(), kHeld.end());
        paths.insert(paths.end(), spend.alsoHeld.begin(), spend.alsoHeld.end());
        Holdings held;
        for (const std::string& path : paths) {
            const Json* at = &records;
            for (std::size_t from = 0; at != nullptr && from <= path.size();) {
                const std::size_t to = std::min(path.find('/', from), path.size());
                at = at->IsObject() ? at->Find(path.substr(from, to - from)) : nullptr;
                from = to + 1;
            }
            held[path] = at != nullptr ? at->Dump() : "none";
        }
        return held;
    }

    /// Spends, and `seconds` later leaves by `how`: what the player holds after the next start.
    Holdings Play(const Spend& spend, double seconds, const char* how) {
        StartFrom(TestSave(spend.save));
        if (spend.setUp != nullptr) {
            spend.setUp(Storage());
            Storage().Save();
        }
        Run(spend.reach);
        before = Held(spend);
        Run(spend.spend);
        Wait(seconds);
        Run(how);
        Run("until started \n wait 1");
        return Held(spend);
    }

    Holdings before;
};

TEST_P(SpendsKeptTest, ACrashKeepsTheSpendWithAllThatItBought) {
    const Spend& spend = GetParam();
    for (const double seconds : {0.0, 0.5}) {
        SCOPED_TRACE(Format("{0} s after the spend", seconds));
        const Holdings control = Play(spend, seconds, "restart");
        EXPECT_NE(control, before) << "the spend buys nothing";
        EXPECT_EQ(Play(spend, seconds, "crash"), control);
    }
}

void WaitForNewOrders(StorageDataSo& storage) {
    storage.OrderData->OrderState = ORDER_STATE::WAITING_NEW;
    storage.OrderData->BeginOrderWait(storage.GameTime->clockAtLastTick);
}

const std::vector<std::string> kOrders{"ORDER_DATA/OrderState", "ORDER_DATA/CurrentOrderObjects"};

INSTANTIATE_TEST_SUITE_P(
    EverySpend, SpendsKeptTest,
    testing::Values(
        Spend{"NewOrdersForDiamonds", "shopper", WaitForNewOrders, "tap Orders \n until page Order",
              "tap CallByDiamonds", kOrders},
        Spend{"NewOrdersForAnAdvertTicket", "shopper",
              [](StorageDataSo& storage) {
                  WaitForNewOrders(storage);
                  storage.ADTicketBalance->Amount = 1;
              },
              "tap Orders \n until page Order", "tap CallByAdvert", kOrders},
        Spend{"AManagersMissingCards", "shopper",
              [](StorageDataSo& storage) {
                  storage.DiamondBalance->Amount = 95;
                  storage.HireCardBalance->Amount = 30;
                  storage.ManagerData->At(MANAGER_TYPE::MANAGER_CLIP_1) = {.SummonCardCount = 1, .Level = 2};
              },
              R"(tap Managers
                 until page Manager
                 tap MANAGER_CLIP_1
                 until page ManagerLevelUp
                 tap ManagerLevelUpButton
                 until page ManagerLevelUpExchange)",
              "tap BuyCards"},
        Spend{"AnAdministratorsMissingCards", "busy-town", nullptr,
              R"(tap Town
                 until page SmallTownMenu
                 tap Administrators
                 until page SmallTownAdministrator
                 tap ADMINISTRATOR_2
                 until page SmallTownAdministratorLevelUp
                 tap ManagerLevelUpButton
                 until page SmallTownAdministratorLevelUpExchange)",
              "tap BuyCards"},
        Spend{"PassSeeds", "offers", nullptr,
              "tap Pass \n until page PassSystem \n tap AddSeeds \n until page DiamondBuyWeedSeed", "tap BuySeeds"},
        Spend{"AFreshDrawOfTheShopsManagerCards", "shopper", nullptr,
              "tap ShopEntry \n until page Shop \n tap TownTab \n until tappable Reroll \n tap Reroll \n until page "
              "ShopManagerCardRefresh",
              "tap ShopManagerCardRefresh/Confirm"},
        Spend{"AManagerCardForTownCoins", "shopper",
              [](StorageDataSo& storage) { storage.SmallTownBalance->Amount = 2000; },
              "tap ShopEntry \n until page Shop \n tap TownTab", "tap com.smalltown.manager.0/Buy"}),
    [](const testing::TestParamInfo<Spend>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace merrodale
