#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/rebuild/rebuild_factory_data.h"

namespace merrodale {

class GlobalDataManager;
class RebuildFactoryMap;
class RebuildFactoryScrollView;
class RebuildFactorySideBar;

/// The rebuild page: a card for each factory level within sight, under a map of their cities. It is built anew for
/// each opening, so only prices change while it is up.
class RebuildFactory : public Component {
public:
    explicit RebuildFactory(const GlobalDataManager& globalData);

    void OnCreate() override;
    /// Opens on the level to move to next.
    void OnEnable() override;

    /// The levels that have a card, in order.
    const std::vector<REBUILD_FACTORY_LEVEL> levels;

    RebuildFactoryMap* rebuildFactoryMap = nullptr;
    RebuildFactoryScrollView* rebuildFactoryItemScrollView = nullptr;
    RebuildFactorySideBar* rebuildFactorySideBar = nullptr;

private:
    const GlobalDataManager& globalData;
};

}  // namespace merrodale
