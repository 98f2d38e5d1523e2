/*
 * Plays out what the figures in the factory do: managers at their posts, drivers beside a vehicle,
 * a strolling role and the investor. A test changes saved state or adds a role, raises the channel
 * that announces the change where one is needed, and then reads scene nodes or drives the screen
 * with a tap script. Time moves on through the waits, so a state is awaited before what depends on
 * it is read.
 */
#include <set>

#include "factory/figures/zone_role.h"
#include "factory/figures/zone_role_emoji.h"
#include "factory/traffic_fixture.h"
#include "progression/managers/manager_so.h"
#include "progression/offers/vip_investor_data.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {
namespace {

using Figures = TrafficFixture;

TEST_F(Figures, AHiredManagerIsPlacedOnceAndATapOpensItsPage) {
    StartWith();
    using enum MANAGER_TYPE;
    for (const auto& [manager, page] :
         {std::pair(MANAGER_SALE_2, "ManagerLevelUp"), {MANAGER_SUPER_6, "SuperManagerLevelUp"}}) {
        const Node& post = Object(EnumName(manager));
        EXPECT_EQ(post.ChildCount(), 0);
        for (const int level : {1, 2}) {
            // The channel is raised twice, at level 1 and at level 2. One child after both means
            // the second raise does not stand another figure beside the first.
            ManagerLevel(manager) = level;
            GetChannels().managerLevelUpSE.Raise();
            EXPECT_EQ(post.ChildCount(), 1);
        }
        Run("tap " + post.GetInChildren<ClickTrigger>()->GetNode().Path() + "\n until page " + page);
        EXPECT_EQ(Rule<ManagerSo>().CurrentActiveManagerType, manager);
        Run("tap Close \n until page Menu");
    }
}

TEST_F(Figures, ADriverIsNotHiddenFromTapsByTheParkedVehicle) {
    // Vehicle 0 is parked waiting for a manager, close to drivers whose taps it must not swallow.
    StartWith({kBagsOnly, R"("VEHICLE_DATA": {"VehicleStates": {"0": {"NeedManager": true, "Quantity": 4}}})",
               R"("MANAGER_DATA": {"ManagerStates": {"11": {"Level": 1}, "12": {"Level": 1}, "21": {"Level": 1}}})"});
    for (const std::string name : {"MANAGER_DIVER_1", "MANAGER_DIVER_2", "MANAGER_WORKSHOP_4"}) {
        Run("tap " + name + "\n until page ManagerLevelUp 2 \n tap Close \n until page Menu");
        EXPECT_EQ(EnumName(Rule<ManagerSo>().CurrentActiveManagerType), name);
    }
}

TEST_F(Figures, ARoleVisitsAllItsPointsTurnsTheShortWayAndFacesItsPostAgain) {
    StartWith();
    const std::vector<Vec3> path{{0, 0, 0}, {-1, 0, -2}, {1, 0, -2}};
    ZoneRole& role = ZoneRole::AddTo(Object("Shop"), "Stroller", "figures/clerk_0",
                                     {.path = path,
                                      .dir = {-0.1f, 0, -1},
                                      .actionRange = {1, 2},
                                      .emojiStateArray = {ZoneRoleState::Move},
                                      .emojiProbability = 1},
                                     [] {});
    const Node& figure = Object("Stroller");
    std::set<long> visited;
    for (int stroll = 0; stroll < 12; ++stroll) {
        WaitUntil([&] { return role.State() == ZoneRoleState::Move; });
        WaitUntil([&] { return role.State() == ZoneRoleState::Turn; });
        // The emoji is tied to Move and has probability 1, so it must still be up when the turn
        // that ends the walk begins.
        EXPECT_TRUE(figure.Get<ZoneRoleEmoji>()->IsShow());
        EXPECT_LE(WaitUntil([&] { return role.State() != ZoneRoleState::Turn; }), 0.52) << "at most half a turn";
        // The post direction (-0.1, 0, -1) has a length of about 1.005, so its z becomes -0.995
        // once normalised, just inside the -0.99 limit.
        EXPECT_LT(figure.Forward().z, -0.99f);
        // A position that matches no path point would be stored as index 3 and fail the final
        // comparison.
        visited.insert(std::ranges::find(path, figure.LocalPosition()) - path.begin());
    }
    EXPECT_EQ(visited, std::set<long>({0, 1, 2}));
}

TEST_F(Figures, TheInvestorWalksUpTakesTapsOnlyWhileWaitingAndWalksOff) {
    StartWith();
    using enum VIP_INVESTOR_STATUS;
    VipInvestorData& offer = *Storage().VipInvestorData;
    const Node& figure = Object("investor_diamond");
    const auto isTappable = [&] { return figure.Get<ClickTrigger>()->IsLive(); };

    offer.VipInvestorType = VIP_INVESTOR_TYPE::DIAMOND;
    offer.VipInvestorState = COMMING;
    GetChannels().vipInvestorSE.Raise();
    Wait(1);
    EXPECT_TRUE(figure.IsActive());
    EXPECT_FALSE(Object("investor_coin").IsActive());
    EXPECT_FALSE(isTappable());
    WaitUntil([&] { return offer.VipInvestorState == WAIT; }, 15);
    Run("tap investor_diamond \n until page VipInvestor 5");

    // The type is cleared to NONE while the diamond figure is still on stage; it must go on acting
    // out the refusal and may not vanish with its type.
    offer.VipInvestorType = VIP_INVESTOR_TYPE::NONE;
    offer.VipInvestorState = REFUSE_LEVEL;
    GetChannels().vipInvestorSE.Raise();
    Wait(1);
    EXPECT_TRUE(figure.IsActive() && figure.Get<ZoneRoleEmoji>()->IsShow());
    EXPECT_FALSE(isTappable());
    WaitUntil([&] { return offer.VipInvestorState == NONE; }, 15);
    EXPECT_FALSE(figure.IsActive());
}

}  // namespace
}  // namespace merrodale
