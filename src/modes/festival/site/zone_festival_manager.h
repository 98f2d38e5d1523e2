#pragma once

#include <vector>

#include "infrastructure/scene_singleton.h"
#include "modes/festival/festival_types.h"

namespace merrodale {

class FestivalOrderSo;
class FestivalStageSo;
class NormalGuestSo;
class ZoneFestivalWorldMap;

/// The festival on the factory map. It starts the order rules, keeps the scenery up to date, and puts up the
/// decorations as the latest order progresses, ending with a crowd of dancers.
class ZoneFestivalManager : public SceneSingleton<ZoneFestivalManager> {
public:
    ZoneFestivalManager(FestivalOrderSo& festivalOrderSo, const FestivalStageSo& festivalStageSo,
                        const NormalGuestSo& normalGuestSo, ZoneFestivalWorldMap& map)
        : festivalOrderSo(festivalOrderSo), festivalStageSo(festivalStageSo), normalGuestSo(normalGuestSo), map(map) {}

    void OnStart() override;
    void BackWorldRefresh() { Interval(); }
    void Interval();
    /// Whether the site or its order is waiting for the player.
    bool CheckOrderTip() const;

    /// Its children are the five steps, each adding to those before.
    Node* processParentTrans = nullptr;
    /// By kind of festival: what the fourth step shows, and the last step's dance floor, whose children are the slots.
    std::vector<Node*> trimmings;
    std::vector<Node*> danceFloors;

private:
    void FestivalProcessChange(FESTIVAL_ORDER_TYPE type, int festivalProcess);

    FestivalOrderSo& festivalOrderSo;
    const FestivalStageSo& festivalStageSo;
    const NormalGuestSo& normalGuestSo;
    ZoneFestivalWorldMap& map;
};

}  // namespace merrodale
