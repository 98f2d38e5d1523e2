

/*
 * Guards the mission and pass tables against goals that nothing in the game advances. One test
 * plays a festival, the factory, the shop and the rebuilds by calling the rule objects, then looks
 * for a count on each pass task and a reported task string for each mission. The order matters:
 * the purse and the rebuild level are set first because the later steps draw on them, and the pass
 * counts are read before the rebuilds start.
 */
#include "commerce/rewards/reward_send_so.h"
#include "commerce/shop/shop_so.h"
#include "factory/fields/zone_weed_picker_hire_so.h"
#include "factory/fields/zone_weed_planter_hire_so.h"
#include "factory/machines/machine_level_up_so.h"
#include "factory/machines/machine_so.h"
#include "factory/orders/order_data.h"
#include "factory/orders/order_state_so.h"
#include "factory/stores/zone_store_manager_so.h"
#include "infrastructure/save/game_data.h"
#include "modes/festival/festival_fixture.h"
#include "modes/festival/festival_stage_so.h"
#include "modes/small_town/small_town_so.h"
#include "progression/missions/task_system_data_so.h"
#include "progression/pass/pass_system_manager.h"
#include "progression/rebuild/rebuild_factory_so.h"
#include "progression/research/weed_research_data.h"
#include "progression/research/weed_research_so.h"

namespace merrodale {

namespace {

/// Does one of everything through the game's own rules, with money no object.
class ReachableGoals : public FestivalFixture {
protected:
    // At 1e200 a price hardly registers: taking 1e35 from it leaves the same double. Pointers to
    // the common base BaseAmount let one loop fill all five balances.
    void FillPurse() {
        for (BaseAmount* balance : {&*Storage().CoinBalance, &*Storage().DiamondBalance, &*Storage().HireCardBalance,
                                    &*Storage().BuildingCardBalance, &*Storage().SmallTownBalance})
            balance->Amount = 1e200;
    }

    void HoldAFestival() {
        auto& site = Rule<FestivalStageSo>();
        for (int step = 0; step < 2; ++step) {
            SetStock({35, 0, 0});
            site.Build();
            site.SpeedUpByAdvert();
            site.SpeedUpByAdvert();
            site.Complete();
        }
        const Order order = Offer(FESTIVAL_ORDER_TYPE::ORDER_1);
        Orders().AcceptOrder(order);
        // The stages are finished before the reward is asked for, and the clips are handed over
        // directly so that CompoundClips has something to work with.
        FinishStages(*order, 3);
        Orders().SendRewardOrder(order);
        Data().GiveClips(FESTIVAL_ORDER_TYPE::ORDER_1);
        Rule<FestivalSo>().CompoundClips(FESTIVAL_ORDER_TYPE::ORDER_1);

        auto& town = Rule<SmallTownSo>();
        town.LevelUp(SMALL_TOWN_TYPES::SMALL_TOWN_1);
        town.RefreshBuildProcess(SMALL_TOWN_TYPES::SMALL_TOWN_1);
        town.SendSmallTownBuildReward(SMALL_TOWN_TYPES::SMALL_TOWN_1);
    }

    void RunTheFactory() {
        Rule<ZoneWeedPickerHireSo>().Hire();
        Rule<ZoneWeedPlanterHireSo>().Hire();
        Wait(60);
        for (const auto field : EnumValues<ZONE_WEED_AREA_TYPE>())
            Rule<ZoneStoreManagerSo>().Unlock(field);
        for (const auto machine : EnumValues<MACHINE_TYPE>()) {
            Rule<MachineSo>().UnlockArea(machine);
            Rule<MachineLevelUpSo>().LevelUp(machine);
            Rule<MachineSo>().IncrMachineFinishedIncome(machine, {});
        }
        for (const auto strain : EnumValues<WEED_LEVEL_TYPE>()) {
            auto& research = Rule<WeedResearchSo>();
            research.OnStartResearch(strain);
            // A time far past now ends the research at once. It has to end inside the loop,
            // because a strain cannot start before the one ahead of it is done.
            research.OnProcessingResearch(strain, Rule<Clock>().Now() + 100'000'000);
        }
        Rule<ManagerSo>().State(MANAGER_TYPE::MANAGER_CLIP_1).SummonCardCount = 1000;
        for (int level = 1; level <= 4; ++level)
            Rule<ManagerSo>().LevelUp(MANAGER_TYPE::MANAGER_CLIP_1);

        auto& orders = Rule<OrderStateSo>();
        orders.WatchADOrDiamondGetOrder();
        orders.AgreeOneOrder(0);
        // Setting the state by hand takes the place of delivering the bags, so the reward can be
        // claimed straight away.
        Storage().OrderData->OrderState = ORDER_STATE::COMPLETE;
        orders.NormalOrderGetReward();
    }

    void GoShopping() {
        Rule<ShopSo>().OnBuyProduct("com.vavavodode.9.99");
        Wait(5);
        for (const char* box : {"com.tarnwick.box.0", "com.tarnwick.box.100", "com.tarnwick.box.150",
                                "com.tarnwick.box.300", "com.smalltown.box.1500", "com.smalltown.box.2000"})
            Rule<ShopSo>().OnBuyProduct(box);
        // Cakes, wine and hire cards.
        for (const char* reward : {"pass_reward_low_3", "pass_reward_low_5", "pass_reward_low_15"})
            Rule<RewardSendSo>().OnSendReward(reward);
    }

    void RebuildToTheLastLevel() {
        Storage().GameData->RebuildLevel = 0;
        // OnStartRebuild also returns false when a balance is short, and a rebuild lowers the
        // coins, so the purse is filled before each attempt. Without that the loop could stop for
        // lack of money and not at the last level.
        do {
            FillPurse();
        } while (Rule<RebuildFactorySo>().OnStartRebuild());
    }
};

TEST_F(ReachableGoals, SomethingInTheGameAdvancesEveryMissionAndEveryPassTask) {
    StartAt(FESTIVAL_STAGE::STAGE_1);
    FillPurse();
    Storage().GameData->RebuildLevel = 9;  // opens every strain
    HoldAFestival();
    RunTheFactory();
    GoShopping();
    for (const PassTaskSystemObject& task : Rule<PassSystemManager>().TaskSystemObjects())
        EXPECT_GT(task.TaskSystemStateObject->Count, 0) << task.GetTaskType();

    RebuildToTheLastLevel();
    for (const char* table : {"TaskSystemConfig", "WestWorldTaskSystemConfig"}) {
        const TaskSystemDataSo missions(GetEngine().Assets(), table);
        // The pattern demands + or = right after the type, so that a report of hire_manager10
        // could not pass for hire_manager1. Reading the types from the table brings a new mission
        // under the check by itself.
        for (const TaskSystemDataObject& mission : missions.TaskSystemDataObjects)
            EXPECT_THAT(tasks, testing::Contains(testing::ContainsRegex("^" + mission.Type + "[+=]"))) << table;
    }
}

}  // namespace

}  // namespace merrodale
