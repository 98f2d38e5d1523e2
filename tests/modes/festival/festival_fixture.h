/*
 * Starts a game at a chosen festival stage and hands tests direct references to its stored data,
 * rules and balances. StartAt has to come first, because the other helpers work on the game that
 * it starts. Offer then plants an order with known terms, and FinishStages moves it on without the
 * build time passing.
 */
#pragma once

#include "engine/core/random.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_order_so.h"
#include "modes/festival/festival_so.h"
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_so.h"
#include "support/game_fixture.h"

namespace merrodale {

/// A game after its first rebuild, whose factory makes nothing, so that the stock is only what the test gives.
class FestivalFixture : public GameFixture {
protected:
    using Order = FestivalOrderSo::Order;

    void StartAt(FESTIVAL_STAGE stage) {
        StartWith(R"("GAME_DATA": {"RebuildLevel": 1}, "DIAMOND_BALANCE": {"Amount": 100},
                     "ES3_CACHE_FESTIVAL_DATA": {"FestivalStageStateObject": {"stage": )" +
                  std::to_string(ToInt(stage)) + "}}");
        if (stage == FESTIVAL_STAGE::STAGE_DONE) Orders().ResetFestivalMaxCapacity();
    }

    FestivalData& Data() { return *Storage().FestivalData; }
    FestivalOrderSo& Orders() { return Rule<FestivalOrderSo>(); }
    int& Level(MANAGER_TYPE manager) { return Rule<ManagerSo>().State(manager).Level; }

    void SetStock(const FestivalMaterials& stock) {
        Stock(ZONE_STORE_TYPE::ZONE_STORE_WORKSHOP_WEED) = stock.WeedProduct;
        Storage().WeedCakeBalance->Amount = stock.WeedCake;
        Storage().WeedWineBalance->Amount = stock.WeedWine;
    }

    /// Makes the first of the offers one of the test's choosing, on the table's terms.
    Order Offer(FESTIVAL_ORDER_TYPE type, bool isVip = false) {
        // Creating offers returns those already on the table, so they are discarded first to get a
        // fresh set.
        Orders().DiscardOrders();
        Orders().CreateFestivalContentOrderObjects();
        const Order order = std::make_shared<FestivalContentOrderObject>(Orders().GetTemplate(type), 1, 0, isVip,
                                                                         Rule<Clock>().Now(), Rule<Random>());
        // A fixed amount lets tests predict the payout: a VIP order brings 16.
        order->FestivalOrderObject.RewardEmpirical = 8;
        // The stored offer and the returned pointer share one object, so a change through either
        // is seen by both.
        return Data().FestivalContentOrderObjects.front() = order;
    }

    // The index last counts from zero and names the last finished stage: 0 finishes the first, 3
    // all four.
    void FinishStages(FestivalContentOrderObject& order, int last) {
        order.SetAsBuilt(last, Rule<Clock>().Now());
        order.SetAsBuildEnd();
    }
};

}  // namespace merrodale
