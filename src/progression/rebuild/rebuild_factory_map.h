#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/rebuild/rebuild_factory_data.h"

namespace merrodale {

/// A level's city on the world map.
struct RebuildFactoryCity {
    Node* marker = nullptr;
    Node* region = nullptr;
};

/// The world map: it shows one region at a time, with an arrow bobbing over the city of the card in view.
class RebuildFactoryMap : public Component {
public:
    /// Shows the last region, which is what stays in view when the page opens on a card without a city.
    void ResetLocation() const;
    /// A level without a city, the first or the last, hides the arrow and leaves the region as it was.
    void ShowCity(REBUILD_FACTORY_LEVEL level);

    /// From LEVEL_1 on.
    std::vector<RebuildFactoryCity> rebuildFactoryCities;
    Node* trCurrentCity = nullptr;

private:
    void SetCurrentCityPoint(const RebuildFactoryCity& city);
    void ShowRegion(const Node& region) const;
};

}  // namespace merrodale
