#pragma once

#include <string>

namespace merrodale {

class BoxTable;
struct RewardObject;

/// How a milestone's reward is shown. It is spent on the main map, so it has the main map's look on both.
struct MilestoneSo {
    static bool IsManager(const std::string& rewardType);

    std::string IconOf(const RewardObject& reward) const;

    const BoxTable& boxes;
};

}  // namespace merrodale
