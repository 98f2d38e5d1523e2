/*
 * Follows guests, the guest bus and the order trucks through their states, and checks the queues,
 * coins and stock they leave behind. A guest is an entry in the order data and a figure under the
 * Shop node. The entry goes when the guest has paid, while the figure still walks out, so the
 * tests wait for the figures to reach zero before they call the shop empty. Stock placed on a
 * counter's shelf by hand is what lets waiting guests pay. Trucks are looked up by the index of
 * the accepted offer.
 */
#include "factory/guests/normal_guest_item.h"
#include "factory/guests/normal_guest_so.h"
#include "factory/income/income_so.h"
#include "factory/orders/bus_state.h"
#include "factory/orders/order_manager.h"
#include "factory/traffic_fixture.h"

namespace merrodale {
namespace {

using enum NORMAL_GUEST_AREA;
using enum NORMAL_GUEST_STATE;
using enum ZONE_STORE_TYPE;
using Bus = ORDER_BUS_STATE;

class ShopFloor : public TrafficFixture {
protected:
    NormalGuestSo& GuestRules() { return Rule<NormalGuestSo>(); }
    std::vector<NormalGuestSo::Guest>& Guests() { return Orders().NormalGuestObjects; }
    size_t Figures() { return Object("Shop").GetAllInChildren<NormalGuestItem>().size(); }
    BusState& Truck(int index) { return *InScene<OrderManager>().orderBuses.at(index); }

    auto GuestsIn(NORMAL_GUEST_STATE state) {
        return std::ranges::count(Guests(), state, &NormalGuestObject::NormalGuestState);
    }

    /// A save's guests, each an area and a state.
    static std::string Saved(const std::vector<std::pair<NORMAL_GUEST_AREA, NORMAL_GUEST_STATE>>& guests) {
        // Builds one member of the save without outer braces, since StartWith joins such members
        // itself. Areas and states are written as their numbers and in the given order, so a test
        // can find a guest again by its index.
        std::string list;
        for (const auto& [area, state] : guests) {
            list += list.empty() ? "" : ",";
            list += R"({"NormalGuestArea": )" + std::to_string(ToInt(area)) + R"(, "NormalGuestState": )" +
                    std::to_string(ToInt(state)) + "}";
        }
        return R"("ORDER_DATA": {"NormalGuestObjects": [)" + list + "]}";
    }

    auto MarksShown(int truck) {
        return std::ranges::count_if(Truck(truck).GetNode().Require("marks").Children(), &Node::IsActive);
    }
};

TEST_F(ShopFloor, FourBuyersShareAUnitAndNobodyBuysFromAnEmptyShelf) {
    StartWith({kBagsOnly});
    // Half a minute's income is split between the four buyers of a unit. At 8 coins a second that
    // is 0.5 * 8 * 60 / 4 = 60 coins for each. It is worked out before the coins are set to zero
    // and the shelf is stocked.
    const double share = 0.5 * Rule<IncomeSo>().GetCurrentTotalIncomePerSecond() * 60 / 4;
    Coins() = 0;
    Stock(ZONE_STORE_ORDER_A_2) = 1;
    for (int buyer = 1; buyer <= 4; ++buyer) {
        // Read before each purchase: the unit stays on the shelf for the first three buyers and
        // goes with the fourth.
        EXPECT_EQ(Stock(ZONE_STORE_ORDER_A_2), 1);
        EXPECT_TRUE(GuestRules().NormalGuestTryBuy(GuestRules().AddNormalGuest(TRY_BUY_SUCCESS)));
        EXPECT_DOUBLE_EQ(Coins(), share * buyer);
    }
    EXPECT_EQ(Stock(ZONE_STORE_ORDER_A_2), 0);
    EXPECT_FALSE(GuestRules().NormalGuestTryBuy(GuestRules().AddNormalGuest(TRY_BUY_SUCCESS)));
    EXPECT_DOUBLE_EQ(Coins(), share * 4);
}

TEST_F(ShopFloor, AGuestWalksInWaitsForStockPaysAndLeaves) {
    StartWith({kBagsOnly});
    Storage().GuideData->CanGuideOrder0 = true;
    EXPECT_NEAR(WaitUntil([&] { return !Guests().empty(); }), 30, 1) << "two guests a minute";
    // One guest is enough; a second would compete for the single unit stocked below.
    Storage().GuideData->CanGuideOrder0 = false;
    const NormalGuestSo::Guest guest = Guests().front();
    WaitUntil([&] { return guest->NormalGuestState == BUYING; });
    // Choosing takes eight seconds. The guest then stands ready to pay, but the shelf is empty, so
    // five more seconds bring no reward.
    EXPECT_NEAR(WaitUntil([&] { return guest->NormalGuestState == TRY_BUY_SUCCESS; }), 8, 0.05);
    Wait(5);
    EXPECT_EQ(guest->rewardCount, 0);

    Stock(ZONE_STORE_ORDER_A_2) = 1;
    // Slightly more than a second is enough for a waiting guest to notice the new unit, pay and
    // drop out of the list.
    Wait(1.05);
    EXPECT_GT(guest->rewardCount, 0);
    EXPECT_TRUE(Guests().empty());
    WaitUntil([&] { return Figures() == 0; }, 30);
}

TEST_F(ShopFloor, AGuestAtAFullCounterTriesOneThatHasHadAQueueOrLeavesAngry) {
    // Seven wait at A and six at B, so the two still walking to A have the indices 13 and 14. The
    // first finds A full and becomes the seventh at B. The second then finds seven at both and
    // leaves angry, which makes 15 - 1 = 14 guests.
    std::vector guests(7, std::pair(NROMAL_GUEST_AREA_A, WAITING));
    guests.insert(guests.end(), 6, {NROMAL_GUEST_AREA_B, WAITING});
    guests.insert(guests.end(), 2, {NROMAL_GUEST_AREA_A, MOVING_TO_SHOP});
    StartWith({kAllLines, Saved(guests)});
    const NormalGuestSo::Guest first = Guests()[13];
    const NormalGuestSo::Guest second = Guests()[14];
    WaitUntil([&] { return GuestsIn(MOVING_TO_SHOP) == 0; });
    EXPECT_EQ(GuestRules().normalGuestQueue.At(NROMAL_GUEST_AREA_B).back(), first);
    EXPECT_EQ(GuestRules().normalGuestQueue.At(NROMAL_GUEST_AREA_B).size(), 7);
    EXPECT_EQ(second->NormalGuestState, LEAVING_ANGRY);
    EXPECT_EQ(Guests().size(), 14);
}

TEST_F(ShopFloor, SavedGuestsAreServedInTheirOldOrderAndAllOfThemLeaveInTheEnd) {
    // One guest for each state there is, so that no state can be saved from which a guest fails to
    // find its way out.
    std::vector<std::pair<NORMAL_GUEST_AREA, NORMAL_GUEST_STATE>> guests;
    for (const NORMAL_GUEST_STATE state : EnumValues<NORMAL_GUEST_STATE>())
        guests.emplace_back(NROMAL_GUEST_AREA_B, state);
    StartWith({kAllLines, Saved(guests)});
    const auto& queue = GuestRules().normalGuestQueue.At(NROMAL_GUEST_AREA_B);
    // The saved list follows the order of the enum, but the queue has the guest who is choosing at
    // its head and one who is waiting further back.
    EXPECT_EQ(queue.at(0)->NormalGuestState, BUYING);
    EXPECT_EQ(queue.at(2)->NormalGuestState, WAITING);
    Stock(ZONE_STORE_ORDER_B_2) = 10;
    WaitUntil([&] { return Figures() == 0; }, 150);
    EXPECT_TRUE(Guests().empty());
    // Four buyers share a unit, so eight use up two of the ten.
    EXPECT_EQ(Stock(ZONE_STORE_ORDER_B_2), 8) << "eight of the twelve had yet to pay";
}

TEST_F(ShopFloor, AQuitSendsNoGuestBackToTheStartOfItsWalkOrOfItsChoosing) {
    StartWith({kBagsOnly, Saved({{NROMAL_GUEST_AREA_A, MOVING_TO_SHOP}})});
    // Finds the figure anew on each call, since a restart replaces the scene and with it the node.
    const auto figure = [&]() -> Node& { return Object("Shop").GetInChildren<NormalGuestItem>()->GetNode(); };
    Wait(3);
    const Vec3 place = figure().Position();
    Run("restart \n until started");
    EXPECT_LT(glm::distance(figure().Position(), place), 1) << "it walks on from there";

    WaitUntil([&] { return Guests().front()->NormalGuestState == BUYING; });
    Wait(5);
    Run("restart \n until started");
    EXPECT_EQ(Guests().front()->NormalGuestState, BUYING);
    // Five of the eight seconds of choosing were spent before the restart, so three remain. A
    // guest who began again would need all eight.
    EXPECT_NEAR(WaitUntil([&] { return Guests().front()->NormalGuestState == TRY_BUY_SUCCESS; }), 3, 0.4);
}

TEST_F(ShopFloor, TheBusLetsEveryoneOffAndLeavesAndTheyAllBuy) {
    StartWith({kBagsOnly});
    Stock(ZONE_STORE_ORDER_A_2) = 30;
    const BusState& bus = *InScene<OrderManager>().guestBus;
    // The smallest load and a large one, one after the other on the same bus. Together they are 20
    // buyers at four to a unit, which takes five of the 30 units and leaves 25.
    for (const size_t count : {1, 19}) {
        InScene<OrderManager>().AddBusNormalGuest(static_cast<int>(count));
        WaitUntil([&] { return bus.State() == Bus::WAITTING; });
        // The stop is just as short for 19 guests as for one.
        WaitUntil([&] { return bus.State() == Bus::LEAVING; }, 2.3);
        EXPECT_EQ(Figures(), count);
        EXPECT_FALSE(GuestRules().CheckCouldCreateBus());
        WaitUntil([&] { return Figures() == 0; }, 300);
        EXPECT_EQ(bus.State(), Bus::NULL_);
    }
    EXPECT_EQ(Stock(ZONE_STORE_ORDER_A_2), 25);
}

TEST_F(ShopFloor, ARebuildInTheMiddleOfTradeLeavesAnEmptyShop) {
    StartFrom(TestSave("full-factory"));
    InScene<OrderManager>().AddBusNormalGuest(18);
    AcceptBags(30);
    Wait(25);
    // Without a queue at this moment the rebuild would have nothing to clear away.
    ASSERT_GT(GuestsIn(WAITING), 3);
    // The data is reset ten seconds before the rebuild is announced, so the old shop runs on for a
    // while over fresh data.
    Storage().ResetUserData();
    Wait(10);
    GetChannels().rebuildFactorySE.Raise();
    // The handle turns false when the old node is destroyed. A search by name could not tell the
    // old shop from the new one.
    const Handle<Node> oldShop = Object("Shop");
    WaitUntil([&] { return !oldShop; });
    Wait(5);
    EXPECT_EQ(GuestsIn(WAITING) + GuestsIn(BUS_WAITINT_SHOPPING), 0);
    // New guests may have walked in by now, so the counts are compared with each other and not
    // with zero. A figure left over from the old shop would make them differ.
    EXPECT_EQ(Figures(), Guests().size());
    EXPECT_EQ(Truck(0).State(), Bus::NULL_);
    EXPECT_EQ(Orders().OrderState, ORDER_STATE::NULL_);
}

TEST_F(ShopFloor, ANewLineOpensItsCounterWithAShelfOneShortOfFull) {
    StartWith({kBagsOnly});
    EXPECT_EQ(Object("Shop").Find("clerk_1"), nullptr);
    GetChannels().machineTypeBuildSE.Raise(MACHINE_TYPE::BOTTLING_1);
    EXPECT_EQ(Stock(ZONE_STORE_ORDER_B_2), 29);
    EXPECT_NE(Object("Shop").Find("clerk_1"), nullptr);
}

TEST_F(ShopFloor, TheAcceptedOffersTruckParksFillsUpSurvivesARestartAndLeavesLoaded) {
    StartWith({kBagsOnly});
    AcceptBags(6, 2);
    WaitUntil([&] { return Truck(2).State() == Bus::WAITTING; });
    // Two of the six bags are there before the restart, and the truck has to show two marks after
    // it.
    Stock(ZONE_STORE_NORMAL_ORDER_BOGGING) = 2;
    Run("restart \n until page Menu \n wait 1.1");
    EXPECT_EQ(Truck(0).State(), Bus::NULL_);
    EXPECT_EQ(Truck(2).State(), Bus::WAITTING);
    EXPECT_EQ(MarksShown(2), 2);
    Run("tap truck_2 \n until page Order");

    Stock(ZONE_STORE_ORDER_A_2) = 30;
    // The four bags here and the two already delivered make up the six ordered. The full shelf
    // above keeps them from being taken to the counter.
    Stock(ZONE_STORE_ORDER_A_1) = 4;
    const ZoneVehicle& loader = Vehicle(VEHICLE_TYPE::VEHICLE_J);
    WaitUntil([&] { return loader.State() == ZONE_VEHICLE_STATE::WORKING_UNPACK; });
    EXPECT_NEAR(loader.GetNode().Position().x, Object("truck_2").Position().x, 0.5);
    WaitUntil([&] { return Truck(2).State() == Bus::LEAVING; });
    EXPECT_EQ(MarksShown(2), 6);
    WaitUntil([&] { return Truck(2).State() == Bus::NULL_; });
}

TEST_F(ShopFloor, ATruckCancelledOnItsWayDrivesThroughAndOneRecalledDoesNotLeave) {
    StartWith({kBagsOnly});
    AcceptBags(6);
    Wait(2);
    OrderRules().CancelNormalOrder();
    // The state that follows the refusal must be NULL_. A truck that still stopped at its bay
    // would show WAITTING here.
    WaitUntil([&] { return Truck(0).State() != Bus::REFUSE_LEAVING; });
    EXPECT_EQ(Truck(0).State(), Bus::NULL_);

    AcceptBags(6);
    WaitUntil([&] { return Truck(0).State() == Bus::WAITTING; });
    // No time passes between cancelling and accepting again, so the new order reaches a truck that
    // has only just been told to go.
    OrderRules().CancelNormalOrder();
    AcceptBags(6);
    WaitUntil([&] { return Truck(0).State() == Bus::WAITTING; }, 30);
}

}  // namespace
}  // namespace merrodale
