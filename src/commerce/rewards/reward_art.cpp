/*
 * Turns a reward type or a box id into the name of the sprite to show, dressed for the map that is
 * played. Managers and boxes become "model:" names with a query, and other types a plain sprite
 * name.
 */
#include "commerce/rewards/reward_art.h"

#include "commerce/rewards/box_table.h"
#include "factory/figures/dressed.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/enums/manager_types.h"

namespace merrodale {

using namespace CommonType;

std::string RewardIcon(std::string_view rewardType, bool isInWestWorld) {
    const std::string type(rewardType);
    if (isInWestWorld && (type == REWARD_COIN || type == REWARD_HIRE_CARD)) return "westworld_" + type;
    // The view is joined with & in the west world and with ? elsewhere, so Dressed must return a
    // name with a query of its own in the first case and without one in the second.
    if (ParseEnum<MANAGER_TYPE>(type))
        return "model:" + Dressed("figures/" + type, isInWestWorld) + (isInWestWorld ? "&" : "?") + "view=portrait";

    constexpr std::pair<const char*, const char*> kOtherNames[] = {
        {REWARD_CAKE, "weed_cake"},          {REWARD_WINE, "weed_wine"},    {REWARD_CLIPS, "blueprint"},
        {REWARD_ADMINISTRATOR, "card_town"}, {REWARD_MANAGER, "card_rare"}, {REWARD_PRODUCTION_MANAGER, "cards_rare"},
        {REWARD_SALE_MANAGER, "cards_epic"}, {REWARD_BOX, "chest"},
    };
    for (const auto& [kind, sprite] : kOtherNames) {
        if (type == kind) return sprite;
    }
    // A type that is not in the list is its own sprite name.
    return type;
}

std::string BoxIcon(const BoxTable& boxes, std::string_view boxId, bool isInWestWorld) {
    return "model:" + boxes.FindOrPlainest(boxId).Model + (isInWestWorld ? "?west=1" : "?west=0");
}

std::string RewardIcon(const BoxTable& boxes, std::string_view typeOrBoxId, bool isInWestWorld) {
    // Box ids are tried first, so an id that is also a reward type shows the box.
    return boxes.Find(typeOrBoxId) ? BoxIcon(boxes, typeOrBoxId, isInWestWorld)
                                   : RewardIcon(typeOrBoxId, isInWestWorld);
}

}  // namespace merrodale
