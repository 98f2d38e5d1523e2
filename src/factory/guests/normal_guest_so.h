#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "factory/guests/normal_guest_object.h"
#include "infrastructure/channels/factory_channels.h"
#include "infrastructure/save/custom_transform.h"

namespace merrodale {

class GlobalConfigDataManager;
class GlobalDataManager;
class IncomeSo;
class ManagerSo;
class Random;
class StorageDataSo;

/// The rules of the shop's walk-in guests: how often they come, where they queue, how long they take and what they pay.
/// The guests are saved; their queues are not, and InitNormalGuest makes them again.
class NormalGuestSo {
public:
    using Guest = std::shared_ptr<NormalGuestObject>;

    NormalGuestSo(StorageDataSo& storage, GlobalConfigDataManager& config, GlobalDataManager& globalData,
                  ManagerSo& managerSo, IncomeSo& incomeSo, Random& dice,
                  NormalGuestStateChangeSE& normalGuestStateChangeSe, Channel<>& balanceUpdatedSE);

    /// Keeps only the first `count` guest models, to spare a small device's memory; -1 keeps them all.
    void Initialize(int count);
    int GetTemplateCount() const { return static_cast<int>(guestTemplates.size()); }
    /// A model's name; the last one for an index past the end.
    const std::string& GetNormalOrderTemplate(int index) const;

    /// Guests a minute.
    int GetNormalOrderSecondGuestCount() const;
    void ChangeNormalShowRandom();
    /// Seconds at the counter.
    int GetNormalOrderConsumeTime() const;

    void InitNormalGuest();
    Guest AddNormalGuest(NORMAL_GUEST_STATE state);
    bool CheckCouldCreateBus() const;
    /// Empty unless CheckCouldCreateBus.
    std::vector<Guest> AddBusNormalGuest(int count);
    void RemoveGuest(const Guest& guest);

    void EnterQueue(const Guest& guest);
    void QuitQueue(const Guest& guest);
    void ChangeArea(const Guest& guest, NORMAL_GUEST_AREA area);
    bool CheckNormalAreaIsFull(NORMAL_GUEST_AREA area) const;
    /// The first area with room among those that have ever had a queue; not the shortest.
    std::pair<bool, NORMAL_GUEST_AREA> GetGuestLeastArea() const;
    /// Null when the counter is free.
    Guest GetNormalGuestIsBuying(NORMAL_GUEST_AREA area) const;
    /// Pays and announces the guest, unless the shelf is empty.
    bool NormalGuestTryBuy(const Guest& guest);

    const CustomTransform& GetInQueueAreaPos(const Guest& guest) const;
    glm::vec3 GetBusGuestPos(const Guest& guest) const;
    const CustomTransform& GetNormalGuestBornPos() const { return BornTransform; }
    const CustomTransform& GetNormalGuestShopDoorPos() const { return ShopDoorTransform; }
    const CustomTransform& GetNormalGuestDestroyPos() const { return DestroyTransform; }

    /// The shop's points, which OrderManager takes from the scene. Each area's children are its queue slots, head
    /// first.
    std::vector<SelfAndChildCustomTransforms> InitializedTransforms;
    CustomTransform BornTransform;
    CustomTransform ShopDoorTransform;
    CustomTransform DestroyTransform;
    CustomTransform BusGuestPosBase;
    CustomTransform BusGuestGetDownPos;

    /// The areas in the order in which they first had a queue.
    OrderedMap<NORMAL_GUEST_AREA, std::vector<Guest>> normalGuestQueue;
    /// How far the present gap between two guests departs from the mean rate.
    float random = 0;

private:
    Guest CreateGuest(NORMAL_GUEST_STATE state);
    void GiveReward(const Guest& guest);

    StorageDataSo& storage;
    GlobalConfigDataManager& config;
    GlobalDataManager& globalData;
    ManagerSo& managerSo;
    IncomeSo& incomeSo;
    Random& dice;
    NormalGuestStateChangeSE& normalGuestStateChangeSe;
    Channel<>& balanceUpdatedSE;
    std::vector<std::string> guestTemplates;
};

}  // namespace merrodale
