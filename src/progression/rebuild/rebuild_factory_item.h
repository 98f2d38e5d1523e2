#pragma once

#include "engine/scene/component.h"
#include "progression/rebuild/rebuild_factory_data.h"

namespace merrodale {

class Button;
class GlobalConfigDataManager;
class RebuildFactorySo;
class StorageDataSo;
class Text;

/// The part of a level's card that changes while the page is open: the price of the move, and its button.
class RebuildFactoryItem : public Component {
public:
    RebuildFactoryItem(RebuildFactorySo& rebuildFactorySo, const StorageDataSo& storage,
                       const GlobalConfigDataManager& config);

    void OnEnable() override { OnRefresh(); }
    void OnRefresh();
    void OnClickRebuild();

    Button* btnRebuildReward = nullptr;
    Text* textRebuildCoins = nullptr;
    Text* textRebuildBuilds = nullptr;

private:
    RebuildFactorySo& rebuildFactorySo;
    const StorageDataSo& storage;
    const GlobalConfigDataManager& config;
    bool hasRebuilt = false;  // the page stays up until the reload covers it
};

}  // namespace merrodale
