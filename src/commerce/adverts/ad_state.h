#pragma once

namespace merrodale {

class Archive;

/// The saved half of interstitial pacing, so that a restart neither resets nor skips its clocks. Times are seconds of
/// play.
struct AdState {
    int currentRvCount = 0;      // rewarded adverts watched in this check window
    float ivShowTimeCount = 0;   // since the last interstitial, while they are allowed
    float ivCheckTimeCount = 0;  // since the window began
    bool showIv = false;         // interstitials are allowed in this window
    bool novice = true;          // the first window has not ended
    bool consumeMoney = false;   // the player has paid for something
    bool oldUser = true;         // the one scan of the store's receipts is still due

    void Serialize(Archive& archive);
};

}  // namespace merrodale
