/*
 * Holds the rules for the guests: who is created, which queue they stand in, what they pay and
 * when they go. The records live in the save, while the queues are kept here in memory, so
 * InitNormalGuest has to rebuild them from the records. A purchase runs from NormalGuestTryBuy
 * through the shelf and the shared buyer count to GiveReward, which credits the coins, frees the
 * place in the queue and raises the change event. RemoveGuest later drops the record itself.
 */
#include "factory/guests/normal_guest_so.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "factory/income/income_so.h"
#include "factory/machines/machine_data.h"
#include "factory/orders/order_data.h"
#include "factory/orders/order_data_so.h"
#include "factory/orders/product_lines.h"
#include "factory/stores/zone_store_data.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/managers/manager_so.h"
#include "progression/research/weed_research_data.h"
#include "progression/research/weed_research_data_so.h"

namespace merrodale {
namespace {

using enum NORMAL_GUEST_STATE;

constexpr int kGuestModels = 12;
constexpr int kBusGuestsInRow = 8;
constexpr float kBusGuestSpacing = 1.5f;

double RewardCoefficient(const OrderDataSo& tuning, NORMAL_GUEST_AREA area) {
    switch (area) {
        case NORMAL_GUEST_AREA::NROMAL_GUEST_AREA_A: return tuning.NormalGuestBagRewardCoefficient;
        case NORMAL_GUEST_AREA::NROMAL_GUEST_AREA_B: return tuning.NormalGuestBottleRewardCoefficient;
        case NORMAL_GUEST_AREA::NROMAL_GUEST_AREA_C: return tuning.NormalGuestCigaretteRewardCoefficient;
    }
    return 0;
}

}  // namespace

NormalGuestSo::NormalGuestSo(StorageDataSo& storage, GlobalConfigDataManager& config, GlobalDataManager& globalData,
                             ManagerSo& managerSo, IncomeSo& incomeSo, Random& dice,
                             NormalGuestStateChangeSE& normalGuestStateChangeSe, Channel<>& balanceUpdatedSE)
    : storage(storage),
      config(config),
      globalData(globalData),
      managerSo(managerSo),
      incomeSo(incomeSo),
      dice(dice),
      normalGuestStateChangeSe(normalGuestStateChangeSe),
      balanceUpdatedSE(balanceUpdatedSE) {
    for (int i = 0; i < kGuestModels; ++i)
        guestTemplates.push_back(fmt::format("figures/guest_{}", i));
}

void NormalGuestSo::Initialize(int count) {
    // The list can only shrink, and never to nothing: 5 keeps guest_0 to guest_4, while 0 or 12
    // changes nothing.
    if (count > 0 && count < GetTemplateCount()) guestTemplates.resize(count);
}

const std::string& NormalGuestSo::GetNormalOrderTemplate(int index) const {
    // A saved index may come from a longer list, so it is clamped into the present one.
    return guestTemplates[std::clamp(index, 0, GetTemplateCount() - 1)];
}

int NormalGuestSo::GetNormalOrderSecondGuestCount() const {
    const int level = storage.WeedResearchData->GetCurrentLevel(globalData.IsInWestWorld());
    const auto perMinute = config.GetWeedResearchDataSo().WeedResearchDataObjects.at(level).CustomerIncrPerMin;
    // Rounds up, so that a ratio of 1.1 on 4 guests a minute gives 4.4 and then 5.
    return SaturatingCast(
        std::ceil(managerSo.GetLevelManagerSaleCustomerIntervalRatio() * static_cast<double>(perMinute)));
}

void NormalGuestSo::ChangeNormalShowRandom() {
    const OrderDataSo& tuning = config.GetOrderDataSo();
    random = dice.FloatBetween(tuning.MinuteCreateGuestMinCofficient, tuning.MinuteCreateGuestMaxCofficient);
}

int NormalGuestSo::GetNormalOrderConsumeTime() const {
    const int interval = config.GetOrderDataSo().NormalGuestBuyInterval;
    const double reduction = managerSo.GetLevelManagerSaleCustomerPurchaseTimeReduce();
    // A cut of 0.25 on 8 leaves 6. A cut of 1 or more is passed over and the full interval holds.
    return reduction >= 1 ? interval : SaturatingCast((1 - reduction) * interval);
}

void NormalGuestSo::InitNormalGuest() {
    normalGuestQueue = {};
    std::vector<Guest>& guests = storage.OrderData->NormalGuestObjects;
    std::erase_if(guests, [](const Guest& guest) { return guest->GetIsLeaving(); });
    for (const Guest& guest : guests) {
        // Getting off and walking over are skipped after a load: the guest starts at its waiting
        // place.
        if (guest->GetIsInBusWait()) guest->NormalGuestState = BUS_WAITINT_SHOPPING;
    }

    // Whoever was at a counter is served first, then those who stood in line, then those who were walking up.
    const auto queueAll = [&](std::initializer_list<NORMAL_GUEST_STATE> states) {
        // Within one call the order of the saved list decides who is ahead.
        for (const Guest& guest : guests) {
            if (std::ranges::count(states, guest->NormalGuestState) > 0) EnterQueue(guest);
        }
    };
    queueAll({BUYING, TRY_BUY_SUCCESS, BUY_SUECCESS});
    queueAll({WAITING});
    queueAll({MOVING_TO_BUY});
}

NormalGuestSo::Guest NormalGuestSo::AddNormalGuest(NORMAL_GUEST_STATE state) {
    return CreateGuest(state);
}

bool NormalGuestSo::CheckCouldCreateBus() const {
    return storage.MachineData->At(MACHINE_TYPE::BAGGING_1).IsBuilt &&
           std::ranges::none_of(storage.OrderData->NormalGuestObjects, &NormalGuestObject::GetIsInBusWait);
}

std::vector<NormalGuestSo::Guest> NormalGuestSo::AddBusNormalGuest(int count) {
    std::vector<Guest> group;
    // Asked once before the loop, since the first guest made here would already turn the answer to
    // no.
    if (!CheckCouldCreateBus()) return group;
    for (int i = 0; i < count; ++i) {
        const Guest& guest = group.emplace_back(CreateGuest(BUS_GET_DOWN));
        guest->IsFromBus = true;
        guest->BusGuestIndex = i;
    }
    return group;
}

// Pass a pointer that the caller holds, not an element of the queue or the saved list: erasing
// shifts the elements, and the event could go out with another guest.
void NormalGuestSo::RemoveGuest(const Guest& guest) {
    QuitQueue(guest);
    storage.OrderData->RemoveOrder(guest);
    normalGuestStateChangeSe.Raise(guest);
}

void NormalGuestSo::EnterQueue(const Guest& guest) {
    std::vector<Guest>& queue = normalGuestQueue.FindOrAdd(guest->NormalGuestArea);
    if (std::ranges::count(queue, guest) == 0) queue.push_back(guest);
}

void NormalGuestSo::QuitQueue(const Guest& guest) {
    if (auto* queue = normalGuestQueue.Find(guest->NormalGuestArea)) std::erase(*queue, guest);
}

void NormalGuestSo::ChangeArea(const Guest& guest, NORMAL_GUEST_AREA area) {
    // The queue is looked up by the guest's area, so it must quit before the area changes.
    QuitQueue(guest);
    guest->ChangeArea(area);
    EnterQueue(guest);
}

bool NormalGuestSo::CheckNormalAreaIsFull(NORMAL_GUEST_AREA area) const {
    const auto* queue = normalGuestQueue.Find(area);
    return queue && std::ssize(*queue) >= config.GetOrderDataSo().ZoneMaxNormalGuestCount;
}

std::pair<bool, NORMAL_GUEST_AREA> NormalGuestSo::GetGuestLeastArea() const {
    // The first queue with room is taken, in the map's order; lengths are not compared, and areas
    // without a queue are not looked at.
    for (const auto& [area, queue] : normalGuestQueue) {
        if (!CheckNormalAreaIsFull(area)) return {true, area};
    }
    return {false, NORMAL_GUEST_AREA::NROMAL_GUEST_AREA_A};
}

NormalGuestSo::Guest NormalGuestSo::GetNormalGuestIsBuying(NORMAL_GUEST_AREA area) const {
    const auto* queue = normalGuestQueue.Find(area);
    if (!queue) return nullptr;
    const auto buyer = std::ranges::find_if(*queue, &NormalGuestObject::GetIsInBuying);
    return buyer == queue->end() ? nullptr : *buyer;
}

bool NormalGuestSo::NormalGuestTryBuy(const Guest& guest) {
    ZoneStoreStateObject& shelf = storage.ZoneStoreData->At(guest->GetZoneStoreType());
    if (shelf.IsEmpty()) return false;

    // Several buyers share one unit, and the last of them takes it from the shelf.
    auto& served = storage.OrderData->NormalGuestBuyIndexDic;
    // With 3 buyers to a unit the first two count 1 and 2; the third takes the unit and sets the
    // count back to 0.
    const int buyers = served.GetOr(guest->NormalGuestArea, 0) + 1;
    const bool takesUnit = buyers >= config.GetOrderDataSo().NormalGuestBuyWeedPersonCount;
    // If the unit cannot be taken, the count is left as it was and the guest can try again.
    if (takesUnit && !shelf.TryDecrAmount()) return false;
    served.Set(guest->NormalGuestArea, takesUnit ? 0 : buyers);
    GiveReward(guest);
    return true;
}

const CustomTransform& NormalGuestSo::GetInQueueAreaPos(const Guest& guest) const {
    const auto& slots = InitializedTransforms.at(static_cast<size_t>(guest->NormalGuestArea)).ChildCustomTransforms;
    if (const auto* queue = normalGuestQueue.Find(guest->NormalGuestArea)) {
        const auto place = std::ranges::find(*queue, guest);
        if (place != queue->end() && place - queue->begin() < std::ssize(slots)) return slots[place - queue->begin()];
    }
    // A guest who is not queued, or stands beyond the last slot, shares that slot. Every area
    // therefore needs at least one slot.
    return slots.back();
}

glm::vec3 NormalGuestSo::GetBusGuestPos(const Guest& guest) const {
    // Index 10 is column 2 of row 1, which puts it 3 along x and -1.5 along z from the base.
    const glm::vec3 cell(guest->BusGuestIndex % kBusGuestsInRow, 0, -(guest->BusGuestIndex / kBusGuestsInRow));
    return BusGuestPosBase.Position + cell * kBusGuestSpacing;
}

NormalGuestSo::Guest NormalGuestSo::CreateGuest(NORMAL_GUEST_STATE state) {
    auto guest = std::make_shared<NormalGuestObject>();
    // Relies on the areas being numbered in the order of the products, so that a guest wants
    // nothing newer than the newest.
    guest->NormalGuestArea = static_cast<NORMAL_GUEST_AREA>(dice.IntBetween(0, NewestProduct(*storage.MachineData)));
    guest->AvatarIndex = dice.IntBetween(0, GetTemplateCount() - 1);
    guest->NormalGuestState = state;
    storage.OrderData->NormalGuestObjects.push_back(guest);
    return guest;
}

void NormalGuestSo::GiveReward(const Guest& guest) {
    const OrderDataSo& tuning = config.GetOrderDataSo();
    // A coefficient of 2 at 10 coins a second gives 2 * 10 * 60 = 1200 for the unit; shared by 3
    // buyers that is 400 each, before the manager's factor.
    const double unitPrice =
        RewardCoefficient(tuning, guest->NormalGuestArea) * incomeSo.GetCurrentTotalIncomePerSecond() * 60;
    guest->rewardCount =
        unitPrice / tuning.NormalGuestBuyWeedPersonCount * globalData.GetSuperManagerCustomerCashIncr();
    storage.CoinBalance->IncrAmount(guest->rewardCount);
    balanceUpdatedSE.Raise();

    // Leaves the queue before the event, so that whoever listens finds the place free already.
    QuitQueue(guest);
    guest->NormalGuestState = BUY_SUECCESS;
    normalGuestStateChangeSe.Raise(guest);
}

}  // namespace merrodale
