#pragma once

#include <string>
#include <string_view>

namespace merrodale {

class BoxTable;

/// The sprite of a reward type other than a box, as it looks on the current map.
std::string RewardIcon(std::string_view rewardType, bool isInWestWorld);

/// The sprite of a shut box. An id that is no box gives the plainest.
std::string BoxIcon(const BoxTable& boxes, std::string_view boxId, bool isInWestWorld);

/// Whichever of the two applies.
std::string RewardIcon(const BoxTable& boxes, std::string_view typeOrBoxId, bool isInWestWorld);

}  // namespace merrodale
