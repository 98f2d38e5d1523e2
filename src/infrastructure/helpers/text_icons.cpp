/*
 * Chooses the inline icon for a reward kind or a rarity and writes the tag that puts it into rich
 * text. Only coins and hire cards look different in the West World.
 */
#include "infrastructure/helpers/text_icons.h"

#include "infrastructure/common_type/reward_kinds.h"

namespace merrodale {

int GetTextIconId(std::string_view iconName, bool isInWestWorld) {
    if (iconName == CommonType::REWARD_COIN) return isInWestWorld ? kWestWorldCoinIcon : kCoinIcon;
    if (iconName == CommonType::REWARD_HIRE_CARD) return isInWestWorld ? kWestWorldHireCardIcon : kHireCardIcon;
    if (iconName == CommonType::REWARD_DIAMOND) return kDiamondIcon;
    if (iconName == CommonType::REWARD_EXPERIENCE) return kExperienceIcon;
    if (iconName == "RARE") return GetManagerTagIconId(MANAGER_TAG_TYPE::RARE, false);
    if (iconName == "EPIC") return GetManagerTagIconId(MANAGER_TAG_TYPE::EPIC, false);
    return 0;
}

// Tags other than EPIC and LEGENDARY, RARE among them, share the default pair. Here 0 is a card's
// face, while from GetTextIconId it means an unknown name.
int GetManagerTagIconId(MANAGER_TAG_TYPE tagType, bool pos) {
    switch (tagType) {
        case MANAGER_TAG_TYPE::EPIC: return pos ? 7 : 6;
        case MANAGER_TAG_TYPE::LEGENDARY: return pos ? 32 : 31;
        default: return pos ? 0 : 5;
    }
}

std::string SpriteTag(int icon) {
    return "<sprite=" + std::to_string(icon) + ">";
}

}  // namespace merrodale
