/*
 * Keeps one region of the map active and moves a single arrow between the cities. ShowCity finds a
 * city by its place in `rebuildFactoryCities`, so that list must run from LEVEL_1 without gaps,
 * and ResetLocation needs it not to be empty.
 */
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

void RebuildFactoryMap::ResetLocation() const {
    ShowRegion(*rebuildFactoryCities.back().region);
}

void RebuildFactoryMap::ShowRegion(const Node& region) const {
    for (const RebuildFactoryCity& city : rebuildFactoryCities)
        city.region->SetActive(city.region == &region);
}

void RebuildFactoryMap::ShowCity(REBUILD_FACTORY_LEVEL level) {
    // With 13 cities, LEVEL_1 gives 0, while BASIC gives -1 and COMMING_SOON 13, both out of
    // range.
    const int index = ToInt(level) - 1;
    const bool hasCity = index >= 0 && index < std::ssize(rebuildFactoryCities);
    // The bob loops forever, so the old one has to end before another starts on the same node.
    Tween::KillAll(*trCurrentCity);
    trCurrentCity->SetActive(hasCity);
    if (hasCity) SetCurrentCityPoint(rebuildFactoryCities[index]);
}

void RebuildFactoryMap::SetCurrentCityPoint(const RebuildFactoryCity& city) {
    ShowRegion(*city.region);
    Widget::Of(*trCurrentCity).pin = Widget::Of(*city.marker).pin;
    trCurrentCity->SetLocalPosition({0, kArrowHeight, 0});
    Tween::LocalMoveY(*trCurrentCity, kArrowHeight + kBobHeight, 0.5f).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace merrodale
