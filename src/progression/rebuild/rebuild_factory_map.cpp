#include "progression/rebuild/rebuild_factory_map.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/widget.h"

namespace merrodale {

namespace {

constexpr float kArrowHeight = 92;
constexpr float kBobHeight = 30;

}  // namespace

void RebuildFactoryMap::ShowCity(REBUILD_FACTORY_LEVEL level) {
    const int index = ToInt(level) - 1;
    const int nearest = std::clamp(index, 0, static_cast<int>(rebuildFactoryCities.size()) - 1);
    const RebuildFactoryCity& city = rebuildFactoryCities[nearest];
    for (const RebuildFactoryCity& other : rebuildFactoryCities)
        other.region->SetActive(other.region == city.region);

    Tween::KillAll(*trCurrentCity);
    trCurrentCity->SetActive(index == nearest);
    Widget::Of(*trCurrentCity).pin = Widget::Of(*city.marker).pin;
    trCurrentCity->SetLocalPosition({0, kArrowHeight, 0});
    Tween::LocalMoveY(*trCurrentCity, kArrowHeight + kBobHeight, 0.5f).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace merrodale
