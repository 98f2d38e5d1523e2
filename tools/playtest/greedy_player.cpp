/*
 * Plays one round of the game at a time by reading the rules and save records and then pressing
 * named buttons through the navigator. Act waits a second, goes back to the factory and runs a
 * fixed list of errands, with a return to the factory after each. An errand first checks that
 * there is something to do, then asks IsTimeFor, then presses. The map notBefore holds the pauses
 * between errands and also the refused purchases, so what is learnt in one round carries over to
 * the next. Invest comes last and buys from the list that ListInvestments makes, in the order that
 * ChooseInvestment prefers.
 */
#include "playtest/greedy_player.h"

#include <algorithm>
#include <limits>

#include "commerce/shop/shop_data.h"
#include "engine/core/log.h"
#include "factory/income/income_so.h"
#include "factory/orders/order_data.h"
#include "factory/orders/order_state_so.h"
#include "factory/vehicles/zone_vehicle_manager_so.h"
#include "infrastructure/save/storage_data_so.h"
#include "infrastructure/scene_state.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_order_so.h"
#include "modes/festival/festival_stage_so.h"
#include "modes/small_town/small_town_administrator_so.h"
#include "modes/small_town/small_town_data.h"
#include "modes/small_town/small_town_so.h"
#include "playtest/screen_query.h"
#include "playtest/session.h"
#include "progression/managers/manager_so.h"
#include "progression/missions/task_system_so.h"
#include "progression/rebuild/rebuild_factory_data_so.h"
#include "progression/rebuild/rebuild_factory_so.h"
#include "progression/research/weed_research_so.h"
#include "progression/tutorial/guide_data.h"
#include "scenes/game.h"

namespace merrodale::playtest {
namespace {

constexpr double kBoxPrice = 300;
// Bounds the loop in Invest, so that a round ends even when the coins would go on sufficing for
// cheap purchases.
constexpr int kPurchasesInARound = 60;
// In engine time. For this long ChooseInvestment leaves the refused purchase out, and the next
// best gets its turn.
constexpr double kSecondsAfterRefusal = 300;

}  // namespace

template <class Rule>
Rule& GreedyPlayer::Get() const {
    return session.GetGame().GetRules().Get<Rule>();
}

StorageDataSo& GreedyPlayer::Storage() const {
    return Get<StorageDataSo>();
}

// Asking is also claiming: a true answer starts the pause at once, whether or not the presses that
// follow succeed. So it belongs after the checks that cost nothing, or the pause would be spent on
// an errand with nothing to do. Asked at 100 s with a pause of 10, it says yes, then no until 110
// s.
bool GreedyPlayer::IsTimeFor(const std::string& name, double seconds) {
    const double now = session.GetEngine().Time();
    if (now < notBefore[name]) return false;
    notBefore[name] = now + seconds;
    return true;
}

void GreedyPlayer::Act() {
    using Self = GreedyPlayer;
    session.Wait(1);
    ReturnToFactory();
    // The order matters for coins: Rebuild is tried before Invest, so the move gets its chance
    // before the coins go into upgrades.
    for (const auto errand : {&Self::WakeDrivers, &Self::ClaimMissions, &Self::WorkOrders, &Self::OpenBoxes,
                              &Self::PromoteManagers, &Self::Research, &Self::BuildFestivalSite, &Self::HoldFestival,
                              &Self::VisitTown, &Self::Rebuild, &Self::Invest}) {
        (this->*errand)();
        // Errands return early and leave pages open wherever they stop, so the next one needs a
        // known starting place.
        ReturnToFactory();
    }
}

/// The guide, as well as an errand, may have led to the town.
void GreedyPlayer::ReturnToFactory() {
    go.ReturnToMenu();
    if (TopPage(session.GetGame()) == "SmallTownMenu") RunTown();
}

void GreedyPlayer::WakeDrivers() {
    const auto sleeper = Get<ZoneVehicleManagerSo>().GetSleepVehicleType();
    if (!sleeper || !IsTimeFor("wake", 5) || !go.Press("WakeUp")) return;
    session.Wait(1);
    go.Press(EnumName(*sleeper));
}

void GreedyPlayer::ClaimMissions() {
    if (Get<TaskSystemSo>().CanReceiveAny() && IsTimeFor("missions", 3)) go.Press("ClaimMission");
}

// Truck offers and the big order are handled on the same page, and either can be the reason to go
// there.
void GreedyPlayer::WorkOrders() {
    const OrderData& orders = *Storage().OrderData;
    // Kept from before the presses, because `orders` refers to the live record, whose state may
    // change while they are played out.
    const bool hasOffers = orders.OrderState == ORDER_STATE::WAITING_AGREE;
    const bool isWaiting =
        hasOffers || orders.OrderState == ORDER_STATE::COMPLETE || orders.BigOrderState == ORDER_STATE::WAITING_AGREE;
    if (!isWaiting || !IsTimeFor("orders", 10) || !go.Press("Orders")) return;
    go.Press("AcceptBigOrder");
    if (hasOffers) {
        // The buttons count from one and the offers from zero: offer 0 is Order/Offer1.
        go.Press(Format("Order/Offer{0}", ChooseTruckOffer() + 1));
        go.Press("Order/Accept");
    } else {
        go.Press("Order/Claim");
    }
}

/// Cake or wine while the festival has room for it, or else the most hire cards.
int GreedyPlayer::ChooseTruckOffer() const {
    // What would not fit into the stock is worth nothing: with room for 3, a reward of 5 counts as
    // 3.
    const auto room = [](const BaseAmount& stock) { return stock.MaxAmount - stock.Amount; };
    const auto worth = [&](const std::shared_ptr<OrderObject>& offer) {
        const double materials = std::min<double>(offer->RewardWeedCakeBalance, room(*Storage().WeedCakeBalance)) +
                                 std::min<double>(offer->RewardWeedLiquorBalance, room(*Storage().WeedWineBalance));
        // Pairs compare by materials first, and hire cards only break ties. With both stocks full,
        // plain offers all score 0 and the cards decide. The -1 puts a VIP offer below those, so
        // it is taken only when there is no plain one.
        return std::pair(offer->IsVip ? -1 : materials, offer->RewardHireCardAmount);
    };
    const auto& offers = Storage().OrderData->CurrentOrderObjects;
    // With no offers at all this gives 0.
    return static_cast<int>(std::ranges::max_element(offers, {}, worth) - offers.begin());
}

void GreedyPlayer::OpenBoxes() {
    if (!Storage().GuideData->CanGuideManager0) return;
    // When there are diamonds enough but the pause of 60 seconds is not over, this condition fails
    // as a whole and the free box below is still considered.
    if (Storage().DiamondBalance->Amount >= kBoxPrice && IsTimeFor("box", 60)) {
        go.PressAll({"ShopEntry", "com.tarnwick.box.300/Buy"});
    } else if (Storage().ShopData->CanShowBoxAd() && IsTimeFor("free box", 900) && go.Press("ShopEntry")) {
        go.PressAny({"com.tarnwick.box.0/UseTicket", "com.tarnwick.box.0/WatchAdvert"});
    }
}

// Tries at most one manager a round. The pause is kept for each type, so one that turns out to be
// out of reach does not keep the types after it from their turn in the next rounds.
void GreedyPlayer::PromoteManagers() {
    const auto& managers = Get<ManagerSo>();
    for (const MANAGER_TYPE type : EnumValues<MANAGER_TYPE>()) {
        if (!managers.CanLevelUp(type) || !managers.CheckIsUnlock(type).isUnlocked) continue;
        if (!IsTimeFor(EnumName(type), 120)) continue;
        const ManagerGroup group = GroupOf(type);
        const bool isFestival = group == ManagerGroup::Festival;
        if (!go.Press(isFestival ? "FestivalEntry" : "Managers")) return;
        // Festival managers are found through the festival's own page; the rest share one page
        // with three tabs, of which production takes every group not named here.
        go.Press(isFestival                     ? "ManagersTab"
                 : group == ManagerGroup::Sale  ? "SalesTab"
                 : group == ManagerGroup::Super ? "LegendsTab"
                                                : "ProductionTab");
        const bool isDone = go.PressAll({TopPage(session.GetGame()) + '/' + EnumName(type), "ManagerLevelUpButton"});
        LogInfo("autoplay at {:.0f} s: {} {}", session.GetEngine().Time(), EnumName(type),
                isDone ? "promoted" : "out of reach");
        return;
    }
}

void GreedyPlayer::Research() {
    if (Get<SceneState>().isInWestWorld) return;
    // This only tells that some level can be started. The presses name no level.
    const auto canStart = [this](WEED_LEVEL_TYPE level) { return Get<WeedResearchSo>().CanStartResearch(level); };
    if (std::ranges::any_of(EnumValues<WEED_LEVEL_TYPE>(), canStart) && IsTimeFor("research", 60))
        go.PressAll({"Research", "StartResearch"});
}

void GreedyPlayer::BuildFestivalSite() {
    const auto& site = Get<FestivalStageSo>();
    if ((site.CanBuild() || site.CanComplete()) && IsTimeFor("site", 20) && go.Press("FestivalEntry"))
        go.PressAny({"FestivalStage/Complete", "FestivalStage/Build"});
}

void GreedyPlayer::HoldFestival() {
    if (!Get<FestivalStageSo>().Site().IsStageDone()) return;
    const auto& offers = Storage().FestivalData->FestivalContentOrderObjects;
    // A step whose time has run out lights no dot: only the page ends it.
    const bool isWaiting =
        Get<FestivalOrderSo>().CheckOrderTip() || std::ranges::any_of(offers, &FestivalContentOrderObject::CanBuiltEnd);
    if (!isWaiting || !IsTimeFor("festival", 20) || !go.Press("FestivalEntry")) return;

    go.Press("OrdersTab");
    // An accepted offer is seen through before another is picked, so a new client is pressed only
    // when none is under way.
    auto chosen = std::ranges::find_if(offers, &FestivalContentOrderObject::IsAccepted);
    if (chosen == offers.end()) {
        // The smallest, and none that has a time limit.
        chosen = std::ranges::min_element(offers, {}, [](const auto& offer) {
            // False sorts before true, so a plain offer of 500 beats a VIP offer of 10.
            return std::pair(offer->IsVip, offer->FestivalOrderObject.WeedProduct);
        });
        go.Press(Format("Client{0}", chosen - offers.begin() + 1));
    }
    const std::string card = Format("Festival/Offer{0}/", chosen - offers.begin() + 1);
    go.PressAny({card + "Claim", card + "Accept", card + "Build"});
}

// Only sets out. The tour itself is made by RunTown, when the ReturnToFactory that Act calls after
// the errand finds the town's menu on top.
void GreedyPlayer::VisitTown() {
    if (Get<SceneState>().isInWestWorld || !Storage().SmallTownData->CheckOpenSmallTown()) return;
    if (IsTimeFor("town", 900)) go.Press("Menu/Town");
}

// Returns with go.ReturnToMenu between steps and not with ReturnToFactory, which would call
// RunTown again from inside the tour.
void GreedyPlayer::RunTown() {
    const auto& town = Get<SmallTownSo>();
    // Loops over a copy, since the presses let the game run and a new building may join the
    // record's list meanwhile.
    for (const SMALL_TOWN_TYPES building : std::vector(Storage().SmallTownData->OpenSmallTownTypes)) {
        const std::string name = EnumName(building);
        if (town.CheckItemCouldCollect(building)) go.Press(name + "/Collect");
        go.ReturnToMenu();
        if (town.CouldLevelUp(building) && go.Press("Buildings")) go.PressAny({name + "/Build", name + "/LevelUp"});
        go.ReturnToMenu();
        if (Get<SmallTownAdministratorSo>().CanLevelUp(AdministratorOf(building)))
            go.PressAll({"Administrators", EnumName(AdministratorOf(building)), "ManagerLevelUpButton"});
        go.ReturnToMenu();
    }
    go.Press("BackToFactory");
    go.ReturnToMenu();
}

void GreedyPlayer::Rebuild() {
    // A newcomer learns of the move from the guide.
    if (!Get<RebuildFactorySo>().CanRebuild() || !Storage().GuideData->IsUnlocked(GUIDE_STEP::STEP_REBUILD_0)) return;
    if (IsTimeFor("rebuild", 10) && go.PressAll({"Rebuild", "MoveIn"})) session.Wait(5);
}

// Buys the best choice again and again, choosing afresh after each purchase because prices and
// income have moved. It remembers which page and tab it has open, to save presses.
void GreedyPlayer::Invest() {
    if (!IsTimeFor("invest", 10)) return;
    std::string openEntry;
    std::string openTab;
    for (int count = 0; count < kPurchasesInARound; ++count) {
        const std::optional<Investment> choice = ChooseInvestment(openEntry);
        // When the best choice is still too dear the round ends, and nothing lesser is bought in
        // its place. That is how coins are saved up.
        if (!choice || !Storage().CoinBalance->CanDecrAmount(choice->price)) return;
        if (choice->entry != openEntry) {
            go.ReturnToMenu();
            // The tab belonged to the page that was left, so it must be pressed again even if the
            // new choice names the same one.
            openTab.clear();
            openEntry = choice->entry;
            go.Press(openEntry);
        }
        if (choice->tab != openTab) go.Press(openTab = choice->tab);

        // A purchase is judged by the list made after it. The same button at the same price means
        // that nothing was bought; an item that is gone or has a new price counts as sold.
        const auto isUnsold = [&](const Investment& other) {
            return other.entry == choice->entry && other.button == choice->button && other.price == choice->price;
        };
        go.Press(choice->button);
        if (std::ranges::any_of(ListInvestments(session.GetGame().GetRules()), isUnsold)) {
            LogInfo("autoplay at {:.0f} s: {} {} refused", session.GetEngine().Time(), choice->entry, choice->button);
            // Called only to start the pause, under the key that ChooseInvestment looks up. While
            // the guide is leading, a refusal is not held against the button.
            if (!go.IsGuided()) IsTimeFor(choice->entry + choice->button, kSecondsAfterRefusal);
            return;
        }
        // The page has closed by itself, so it is forgotten: the next choice opens it again and
        // gets no preference for being at hand.
        if (TopPage(session.GetGame()).ends_with("Menu")) openEntry.clear();
    }
}

// Scores each choice by the seconds until it can be afforded plus the seconds until it has paid
// for itself; the lowest wins. With 500 coins and 10 a second, a price of 800 with a payback of
// 400 scores 30 + 400 = 430.
std::optional<Investment> GreedyPlayer::ChooseInvestment(const std::string& openEntry) const {
    const double coins = Storage().CoinBalance->Amount;
    const double income = Get<IncomeSo>().GetCurrentTotalIncomePerSecond();
    const auto timeToSave = [&](double price) { return std::max(price - coins, 0.0) / income; };

    // Nothing is worth buying that will not have paid for itself before the factory is given up.
    double horizon = std::numeric_limits<double>::infinity();
    const RebuildFactoryDataObject* next = Get<RebuildFactorySo>().NextRebuild();
    // Without the building cards the move is not near, and the horizon stays infinite. With them
    // it is the time to save the coins: 1000 in hand, 4000 needed and 10 a second make 300 s, so a
    // payback of 400 is dropped. Once the coins are there it is 0, and every purchase is dropped.
    if (next != nullptr && Storage().BuildingCardBalance->CanDecrAmount(next->RebuildBuilds))
        horizon = timeToSave(next->RebuildCoins);

    std::vector<Investment> choices = ListInvestments(session.GetGame().GetRules());
    std::erase_if(choices, [&](const Investment& choice) {
        // A lookup that adds no entry, as this method is const.
        const auto refusal = notBefore.find(choice.entry + choice.button);
        return choice.payback > horizon || (refusal != notBefore.end() && session.GetEngine().Time() < refusal->second);
    });
    // Taking the minimum of an empty list would be undefined.
    if (choices.empty()) return std::nullopt;
    return std::ranges::min(choices, {}, [&](const Investment& choice) {
        // A score of 430 on the open page counts as 301 and beats 400 elsewhere, which saves going
        // to and fro. The preference is lost if the coins do not suffice yet.
        const bool isAtHand = choice.entry == openEntry && choice.price <= coins;
        return (timeToSave(choice.price) + choice.payback) * (isAtHand ? 0.7 : 1);
    });
}

}  // namespace merrodale::playtest
