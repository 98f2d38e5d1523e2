#pragma once

#include "engine/scene/component.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class ButtonCoinPurchase;
class GlobalConfigDataManager;
class GlobalDataManager;
class Image;
class Text;
class ZoneStoreManagerSo;

/// One field on the plantation page. It is for sale once the field before it is open.
class PlantationContentAreaItem : public Component {
public:
    PlantationContentAreaItem(ZoneStoreManagerSo& zoneStoreManagerSo, const GlobalDataManager& globalData,
                              const GlobalConfigDataManager& config, ZONE_WEED_AREA_TYPE type);

    void OnRefresh();
    void OnUnLock();
    bool CanPurchase() const;

    Image* iconActive = nullptr;
    Text* textUnlockTip = nullptr;
    ButtonCoinPurchase* buttonCoinPurchase = nullptr;
    Node* objDesc = nullptr;
    Node* objLocked = nullptr;

private:
    ZoneStoreManagerSo& zoneStoreManagerSo;
    const GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    ZONE_WEED_AREA_TYPE type;
};

}  // namespace merrodale
