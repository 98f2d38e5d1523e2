#pragma once

#include <string>
#include <string_view>

#include "infrastructure/enums/manager_types.h"

namespace merrodale {

/// The numbers by which rich text names its inline icons.
inline constexpr int kBuildCardIcon = 1;
inline constexpr int kCoinIcon = 2;
inline constexpr int kDiamondIcon = 3;
inline constexpr int kHireCardIcon = 4;
inline constexpr int kAdTicketIcon = 8;
inline constexpr int kBagIcon = 11;
inline constexpr int kBottleIcon = 12;
inline constexpr int kWeedCakeIcon = 13;
inline constexpr int kWeedWineIcon = 14;
inline constexpr int kClockIcon = 15;
inline constexpr int kCigaretteIcon = 16;
inline constexpr int kTickIcon = 18;
inline constexpr int kExperienceIcon = 25;
inline constexpr int kWestWorldHireCardIcon = 28;
inline constexpr int kWestWorldCoinIcon = 29;

/// The icon of a reward kind ("coin", "hire_card", "diamond", "experience") or a rarity ("RARE", "EPIC"); otherwise 0.
int GetTextIconId(std::string_view iconName, bool isInWestWorld);

/// The card icon of a rarity: its face when `pos` is set, else its back.
int GetManagerTagIconId(MANAGER_TAG_TYPE tagType, bool pos);

/// "<sprite=icon>".
std::string SpriteTag(int icon);

}  // namespace merrodale
