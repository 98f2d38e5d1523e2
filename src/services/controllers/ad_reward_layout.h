#pragma once

namespace merrodale {

class AdRewardController;
class Node;

/// Adds the multiplier popup over `parent`, hidden.
AdRewardController& BuildAdReward(Node& parent);

}  // namespace merrodale
