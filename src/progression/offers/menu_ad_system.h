#pragma once

#include <cstdint>

#include "progression/offers/menu_ad_buttons.h"
#include "progression/offers/menu_ad_spot.h"

namespace merrodale {

class GlobalDataManager;
class NormalGuestSo;

/// Decides, once a second, which offers the main screen lists. Nothing comes or goes while the menu is hidden. Daru
/// Direv has the same boosts and spots, but no offers for sale.
class MenuAdSystem : public Component {
public:
    MenuAdSystem(const GlobalDataManager& globalData, const NormalGuestSo& normalGuestSo)
        : globalData(globalData), normalGuestSo(normalGuestSo) {}

    void OnEnable() override;
    void OnInterval(std::int64_t now);

    MenuAdSpeedUp* menuAdSpeedUp = nullptr;
    MenuAdNoSleep* menuAdNoSleep = nullptr;
    MenuAdSpecialOffer* menuAdSpecialOffer = nullptr;
    MenuAdMaterialOffer* menuAdMaterialOffer = nullptr;
    MenuAdVipInvestor* menuAdVipInvestor = nullptr;
    MenuShoppingBus* menuShoppingBus = nullptr;

private:
    void CheckAndSetSpeedUpShow(std::int64_t now);
    void CheckAndSetNoSleepShow(std::int64_t now);
    void CheckAndSetSpecialOfferShow(std::int64_t now);
    void CheckAndSetMaterialOfferShow(std::int64_t now);
    bool CanAnyDriverSleep() const;

    const GlobalDataManager& globalData;
    const NormalGuestSo& normalGuestSo;
};

}  // namespace merrodale
