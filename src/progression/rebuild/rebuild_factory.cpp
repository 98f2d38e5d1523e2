/*
 * Ties the page's card strip, dots and map together: the strip raises `shown` with a card's index,
 * and the dots and the map follow it. One index serves `levels`, the cards and the dots, so all
 * three must keep the same order.
 */
#include "progression/rebuild/rebuild_factory.h"

#include "infrastructure/global_data_manager.h"
#include "progression/rebuild/rebuild_factory_map.h"
#include "progression/rebuild/rebuild_factory_scroll_view.h"
#include "progression/rebuild/rebuild_factory_side_bar.h"

namespace merrodale {

namespace {

std::vector<REBUILD_FACTORY_LEVEL> LevelsInSight(const RebuildFactoryData& record) {
    std::vector<REBUILD_FACTORY_LEVEL> levels;
    for (const auto& [level, state] : record.RebuildFactoryStateObjectDic) {
        if (state->RebuildFactoryStatus != REBUILD_FACTORY_STATUS::NONE) levels.push_back(level);
    }
    return levels;
}

}  // namespace

RebuildFactory::RebuildFactory(const GlobalDataManager& globalData)
    : levels(LevelsInSight(*globalData.StorageDataSo.RebuildFactoryData)), globalData(globalData) {}

void RebuildFactory::OnCreate() {
    rebuildFactoryItemScrollView->shown.Subscribe(*this, [this](int index) {
        rebuildFactorySideBar->SetDotStatus(index);
        rebuildFactoryMap->ShowCity(levels.at(index));
    });
}

void RebuildFactory::OnEnable() {
    // NONE levels drop out only after WAIT_REBUILD, so index equals level up to there: at 3 this
    // opens index 4, LEVEL_4.
    const int next = static_cast<int>(globalData.GetGameLevel()) + 1;
    rebuildFactoryMap->ResetLocation();
    rebuildFactorySideBar->ResetLocation(next);
    // Last, as it raises `shown`: a card without a city leaves the map's region alone, so the
    // reset region must already be there.
    rebuildFactoryItemScrollView->ResetLocation(next);
}

}  // namespace merrodale
