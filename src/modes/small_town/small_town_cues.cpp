/*
 * Lists the tutorial's cues from STEP_SMALL_TOWN_2 to STEP_SMALL_TOWN_12, each tying a step to a
 * named control or to a point in the town. The two points are given as functions, because they
 * depend on which building is open or collectable when the step comes. Both hold references to
 * objects obtained from `rules`, so those objects have to outlive the returned list.
 */
#include "modes/small_town/small_town_cues.h"

#include "engine/core/format.h"
#include "factory/cameras/global_camera.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/rules.h"
#include "infrastructure/save/storage_data_so.h"
#include "modes/small_town/small_town_data.h"
#include "modes/small_town/small_town_so.h"
#include "modes/small_town/zone_small_town_area_so.h"

namespace merrodale {

std::vector<GuideCue> SmallTownCues(Rules& rules) {
    using enum GUIDE_STEP;
    using enum GuideAnswer;
    const auto control = GuideTarget::Control;
    const auto& area = rules.Get<ZoneSmallTownAreaSo>();

    // The front of the list is the building that opened first. While none is open there is no
    // point to give, and `front()` must not be reached.
    const auto firstSite = [&area, &storage = rules.Get<StorageDataSo>()]() -> std::optional<Vec3> {
        const auto& open = storage.SmallTownData->OpenSmallTownTypes;
        if (open.empty()) return std::nullopt;
        return area.Site(open.front()).Position(1);
    };
    // Reads `guideType` when it is called, so SmallTownSo::CheckAllCouldCollect has to have found
    // a building by then. Otherwise this points at whichever building was found last, or at
    // SMALL_TOWN_1.
    const auto takings = [&area, &smallTownSo = rules.Get<SmallTownSo>()] {
        return area.Site(smallTownSo.guideType).Position(1) + area.canvasPos;
    };
    constexpr int kLayer = GlobalCamera::kSmallTownLayer;

    return {
        {STEP_SMALL_TOWN_2, {.point = firstSite, .radius = 6, .layer = kLayer}, kTapTarget},
        {STEP_SMALL_TOWN_3, control("SmallTownLevelUp/Bonus")},
        {STEP_SMALL_TOWN_4, {.point = takings, .radius = 1.5f, .layer = kLayer}, kTapTarget},
        {STEP_SMALL_TOWN_5, control("SmallTownLevelUp/LevelUp")},

        {STEP_SMALL_TOWN_6, control("CurrencyBar/TownCoinCounter")},
        {STEP_SMALL_TOWN_7, control("SmallTownMenu/ShopEntry"), kTapTarget},
        {STEP_SMALL_TOWN_8, control(Format("SmallTownShop/{0}", CommonType::REWARD_BOX_ID_SMALL_TOWN_ADMINISTRATOR)),
         kTapTarget},

        {STEP_SMALL_TOWN_9, control("SmallTownMenu/Administrators"), kTapTarget},
        {STEP_SMALL_TOWN_10, control("SmallTownAdministrator/ADMINISTRATOR_1"), kTapTarget},
        {STEP_SMALL_TOWN_11, control("SmallTownAdministratorLevelUp/ManagerLevelUpButton"), kTapTarget},
        {STEP_SMALL_TOWN_12, control("SmallTownMenu/BackToFactory")},
    };
}

}  // namespace merrodale
