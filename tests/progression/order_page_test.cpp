/*
 * Tests the order page and the rules behind it, for truck orders and for the festival's big order,
 * where one waits while the other is worked on. StartAt or StartWith puts the order records into a
 * chosen state, taps on the page move them on, and OrderState and BigOrderState tell which order
 * works, waits or is gone. The last test raises the cancel dialog by itself and reads the answer
 * from its request.
 */
#include "factory/orders/order_data.h"
#include "factory/orders/order_state_so.h"
#include "factory/vehicles/zone_vehicle_manager_so.h"
#include "support/game_fixture.h"

namespace merrodale {

namespace {

using enum ORDER_STATE;

class OrderPageTest : public GameFixture {
protected:
    /// With three offers: a plain one, a VIP's box, and one that pays festival cake.
    void StartAt(ORDER_STATE state) {
        // The state enters the save as its enum number. The position in the list is the offer's
        // index: 0 plain, 1 VIP, 2 cake. Each wants 3 bags, so 2 in stock make 66% and the third
        // completes the order.
        StartWith(R"("MACHINE_DATA": {"MachineStates": {"2": {"IsBuilt": true}}}, "ORDER_DATA": {"OrderState": )" +
                  std::to_string(ToInt(state)) + R"(, "CurrentOrderObjects": [
            {"AvatarId": 1, "TargetWeedBagCount": 3, "RewardCoinAmount": 1000, "RewardHireCardAmount": 4},
            {"IsVip": true, "TargetWeedBagCount": 3, "IsBoxReward": true},
            {"AvatarId": 2, "TargetWeedBagCount": 3, "IsGiveCarnivalReward": true, "RewardWeedCakeBalance": 5}]})");
    }
    OrderData& Orders() { return *Storage().OrderData; }
};

TEST_F(OrderPageTest, AnOrderThatTheRefreshCompletesShowsItsRewardAndNoCancelButton) {
    StartAt(AGREE_WORKING);
    OpenFromMenu("Orders", "Order");
    Stock(ZONE_STORE_TYPE::ZONE_STORE_NORMAL_ORDER_BOGGING) = 2;
    Run("until text \"66%\" 2");
    Stock(ZONE_STORE_TYPE::ZONE_STORE_NORMAL_ORDER_BOGGING) = 3;
    Run("until ORDER_DATA/OrderState == 4 2 \n expect no-text \"Cancel\" \n tap ClaimDoubled \n until text \"New "
        "trucks\"");
    EXPECT_EQ(HireCards(), 8);
    EXPECT_EQ(Coins(), 2200);
    Run("tap CallByAdvert \n until text \"Pick an order\" 5");
}

TEST_F(OrderPageTest, EachKindOfOfferHasItsOwnWayOfBeingAccepted) {
    StartAt(WAITING_AGREE);
    OpenFromMenu("Orders", "Order");
    Run("expect text \"Reward x2\" \n tap Offer3 \n expect no-text \"Reward x2\" \n expect text \"Accept\" \n tap "
        "PreviousOffer");
    // PreviousOffer has stepped from the third offer back to the VIP's, index 1, which has no
    // plain Accept; the tap must fail, and AcceptDoubled is the way in.
    EXPECT_THROW(Run("tap Accept"), std::exception);
    Run("tap AcceptDoubled \n until text \"Loading the truck\" \n expect event vip_order");
    EXPECT_EQ(Orders().OrderIndex, 1);
    Run("tap CancelOrder \n expect no-text \"Loading the truck\"");
}

TEST_F(OrderPageTest, RefusingAllThreeStartsAWaitThatOnlyEnoughDiamondsCutShort) {
    StartAt(WAITING_AGREE);
    OpenFromMenu("Orders", "Order");
    // Two refusals leave one offer open, so the state must hold at WAITING_AGREE until the last is
    // refused too.
    Run("tap Refuse \n expect text \"Refused\" \n tap NextOffer \n tap Refuse \n tap NextOffer");
    EXPECT_EQ(Orders().OrderState, WAITING_AGREE);
    Diamonds() = 9;
    Run("tap Refuse \n until text \"New trucks\" \n tap CallByDiamonds \n until page Shop \n tap Shop/Close \n until "
        "page Order");
    EXPECT_EQ(Orders().OrderState, WAITING_NEW);
    EXPECT_EQ(Diamonds(), 9);

    // 9 diamonds led to the shop and stayed untouched; 10 are enough to call new offers.
    Diamonds() = 10;
    Run("tap CallByDiamonds \n until text \"Pick an order\"");
    EXPECT_LT(Diamonds(), 10);
}

TEST_F(OrderPageTest, AFestivalOrderQueuesBehindTheTruckAndIsCancelledAlone) {
    StartAt(AGREE_WORKING);
    Orders().BigOrderState = WAITING_AGREE;
    Orders().BigOrderObject->NeedWeedCount = 20;
    OpenFromMenu("Orders", "Order");
    Run("tap AcceptBigOrder \n expect text \"Waiting for the truck order\" \n tap CancelBigOrder \n expect no-text "
        "\"Waiting for the truck\"");
    EXPECT_EQ(Orders().OrderState, AGREE_WORKING);
}

TEST_F(OrderPageTest, ATruckOrderQueuesBehindTheFestivalsAndEachHasItsOwnCancel) {
    StartAt(WAITING_AGREE);
    Orders().BigOrderState = WAITING_AGREE;
    Orders().BigOrderObject->NeedWeedCount = 20;
    OpenFromMenu("Orders", "Order");
    Run("tap AcceptBigOrder \n tap Accept");
    // The festival's order was accepted first and is being worked on, so the truck's has to queue.
    // The cancel below means nothing unless it does, hence the assertion that stops the test.
    ASSERT_EQ(Orders().OrderState, QUEUE_WAIT);
    Run("tap CancelOrder");
    EXPECT_NE(Orders().OrderState, QUEUE_WAIT);
    EXPECT_EQ(Orders().BigOrderState, AGREE_WORKING);
    Run("tap CancelBigOrder");
    EXPECT_NE(Orders().BigOrderState, AGREE_WORKING);
}

TEST_F(OrderPageTest, TheFestivalsPanelWakesItsSleepingRunner) {
    StartWith(R"("GAME_DATA": {"RebuildLevel": 1}, "MACHINE_DATA": {"MachineStates": {"2": {"IsBuilt": true}}})");
    Orders().BigOrderObject->NeedWeedCount = 20;
    Rule<OrderStateSo>().AgreeBigOrder();
    Stock(ZONE_STORE_TYPE::ZONE_STORE_ORDER_A_2) = 4;
    OpenFromMenu("Orders", "Order");
    // The runner needs time to fall asleep, so the button gets up to 900 s to appear. Once the
    // runner is awake, a second tap has nothing to press and throws.
    Run("until tappable WakeRunner 900 \n tap WakeRunner \n wait 2");
    EXPECT_FALSE(Rule<ZoneVehicleManagerSo>().IsSleeping(VEHICLE_TYPE::VEHICLE_K));
    EXPECT_THROW(Run("tap WakeRunner"), std::exception);
}

TEST_F(OrderPageTest, TheCancelDialogAnswersItsChannel) {
    StartWith();
    for (const auto& [button, expected] :
         {std::pair("ConfirmCancel", true), {"KeepOrder", false}, {"ConfirmCancelOrder/Close", false}}) {
        // The answer comes back through the request's own Tsc, so each round raises a fresh
        // request and reads it after the tap. Closing the dialog counts as keeping the order.
        const ConfirmCancelOrderSEArg request;
        GetChannels().confirmCancelOrderSE.Raise(request);
        Run(Format("until tappable {0} \n tap {0} \n wait 0.5", button));
        EXPECT_EQ(request.Tsc.AsTask().GetResult(), expected);
    }
}

}  // namespace

}  // namespace merrodale
