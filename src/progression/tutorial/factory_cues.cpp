/*
 * Lists the tutorial steps of the main map, each with what it points at, how the player answers it
 * and what the answer does. A target is a control found by name, a fixed place taken from the
 * factory plan, or a sleeping vehicle looked up when needed. The actions are methods of
 * GuideChainSo. The order in which steps appear is not decided here but there, in its runs and
 * candidates.
 */
#include "progression/tutorial/factory_cues.h"

#include "factory/plan/factory_plan.h"
#include "factory/vehicles/zone_vehicle_manager_so.h"
#include "infrastructure/rules.h"
#include "progression/tutorial/guide_chain_so.h"

namespace merrodale {
namespace {

// Points above a sleeping vehicle. The search sits inside the lambda, so it runs whenever the
// point is asked for and not when the list is made, at which time the vehicle may not be there
// yet. With none asleep it gives nullopt, so there is no point to show. The manager is held by
// reference and must outlive the cue.
GuideTarget Sleeper(const ZoneVehicleManagerSo& vehicles, VEHICLE_TYPE type) {
    const auto point = [&vehicles, type]() -> std::optional<Vec3> {
        const ZoneVehicle* sleeper = vehicles.FindSleeping(type);
        if (sleeper == nullptr) return std::nullopt;
        return sleeper->GetNode().Position() + Vec3(0, 1.6f, 0);
    };
    return {.point = point, .radius = 3};
}

}  // namespace

std::vector<GuideCue> FactoryCues(Rules& rules) {
    using enum GUIDE_STEP;
    using enum GuideAnswer;
    using Chain = GuideChainSo;
    // Turns a method of the chain into a callback without arguments. The returned lambda refers to
    // the chain in Rules, so that must stay alive as long as the cues.
    const auto does = [&chain = rules.Get<Chain>()](void (Chain::*action)()) {
        return [&chain, action] { (chain.*action)(); };
    };
    const auto control = GuideTarget::Control;

    // These places are worked out once, here, and do not follow later changes. The plan needs at
    // least one field, store, machine and counter, and a place in that counter's queue, because
    // front() must not be called on an empty container.
    const auto& plan = rules.Get<FactoryPlan>();
    const auto& vehicles = rules.Get<ZoneVehicleManagerSo>();
    const glm::vec2 site = plan.festivalSite.Centre();
    const auto field = GuideTarget::Place(plan.fields.front().Position(), 6.2f);
    const auto pallet = GuideTarget::Place(plan.stores.front().stack.Position(), 2.6f);
    const auto clipper = GuideTarget::Place(plan.machines.front().Position(1.6f), 3.6f);
    const auto till = GuideTarget::Place(plan.shop.counters.front().queue.front().Position(1), 5);
    // The site is a point on the ground plan, so its y becomes the z of the world and the height
    // is set to 1.
    const auto festival = GuideTarget::Place({site.x, 1, site.y}, 7);

    // Rows without a target just show their step. Each row with kTapTarget names an action to run,
    // while those with kUseTarget name none. STEP_PLANTATION_0 and STEP_PLANTER_1 share one
    // action, which therefore finishes whichever of the two is on screen. Controls are named by
    // plain strings, so renaming one elsewhere will not be caught by the compiler and has to be
    // repeated here.
    return {
        {STEP_0},
        {STEP_1, field},
        {STEP_2, pallet},
        {STEP_3, control("CurrencyBar/CoinCounter")},
        {STEP_PLANTATION_0, control("Menu/Fields"), kTapTarget, does(&Chain::OnGuidePlantation0)},
        {STEP_PLANTATION_1, control("Plantation/HirePicker"), kUseTarget},
        {STEP_PLANTATION_2},

        {STEP_MACHINE_0, control("Menu/Machines"), kTapTarget, does(&Chain::OnGuideMachine0)},
        {STEP_MACHINE_1, control("Machine/VEHICLE_A/BuyVehicle"), kTapTarget, does(&Chain::OnGuideMachine1)},
        {STEP_MACHINE_CLIP_0},
        {STEP_MACHINE_CLIP_1, clipper, kTapTarget, does(&Chain::ActionGuideMachineClip1)},

        {STEP_PLANTER_0},
        {STEP_PLANTER_1, control("Menu/Fields"), kTapTarget, does(&Chain::OnGuidePlantation0)},
        {STEP_PLANTER_2, control("Plantation/HirePlanter"), kUseTarget},

        {STEP_VIP_0},
        {STEP_VIP_1, control("VipInvestor/Advert"), kUseTarget},
        {STEP_VIP_2, control("Menu/MissionChip")},

        {STEP_MACHINE_BUILD_0, control("Menu/Machines"), kTapTarget, does(&Chain::ActionGuideBuildMachineBagging)},
        {STEP_MACHINE_BUILD_1, control("Machine/BAGGING_1/Build"), kUseTarget},
        {STEP_BAGGING_2, control("Menu/Rebuild")},

        {STEP_ORDER_0},
        {STEP_ORDER_1, till},
        {STEP_ORDER_2, control("Menu/Orders"), kTapTarget, does(&Chain::ActionGuideOrder2)},

        {STEP_MANAGER_0},
        {STEP_MANAGER_1, control("Menu/Managers"), kTapTarget, does(&Chain::ActionGuideManager1)},
        {STEP_MANAGER_2, control("Manager/MANAGER_CLIP_1"), kTapTarget, does(&Chain::ActionGuideManager2)},

        {STEP_REBUILD_0},
        {STEP_REBUILD_1},
        {STEP_REBUILD_2, control("Menu/Rebuild"), kTapTarget, does(&Chain::ActionRebuild2)},
        {STEP_REBUILD_3, control("RebuildFactory/Map")},
        {STEP_REBUILD_4, control("RebuildFactory/LEVEL_1/Row")},
        {STEP_REBUILD_5, control("RebuildFactory/LEVEL_1/Well")},
        {STEP_REBUILD_6, control("RebuildFactory/LEVEL_1/MoveOffer")},
        {STEP_REBUILD_7, control("RebuildFactory/LEVEL_1/MoveIn")},

        {STEP_FESTIVAL_0},
        {STEP_FESTIVAL_1, festival},
        {STEP_FESTIVAL_2, festival},
        {STEP_FESTIVAL_3, control("Menu/FestivalEntry")},
        {STEP_FESTIVAL_4},
        {STEP_FESTIVAL_5, festival},
        {STEP_FESTIVAL_6, control("Menu/Pass")},

        {STEP_WAKE_UP_A_0},
        {STEP_WAKE_UP_A_1, Sleeper(vehicles, VEHICLE_TYPE::VEHICLE_A), kTapTarget, does(&Chain::ActionGuideWakeUpA)},
        {STEP_WAKE_UP_J_0},
        {STEP_WAKE_UP_J_1, Sleeper(vehicles, VEHICLE_TYPE::VEHICLE_J), kTapTarget, does(&Chain::ActionGuideWakeUpJ)},
        {STEP_WAKE_UP_K_0, Sleeper(vehicles, VEHICLE_TYPE::VEHICLE_K), kTapTarget, does(&Chain::ActionGuideWakeUpK)},

        {STEP_TIPS_0},
        {STEP_TIPS_1, control("Menu/Settings"), kTapTarget, does(&Chain::ActionTips1)},
        {STEP_TIPS_2, control("Setting/HowToPlay"), kTapTarget, does(&Chain::ActionTips2)},

        {STEP_SMALL_TOWN_1, control("Menu/Town"), kTapTarget, does(&Chain::ActionEnterSmallTown)},
    };
}

}  // namespace merrodale
