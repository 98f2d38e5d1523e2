/*
 * Turns the host's text answers into typed settings. The named readers go through
 * GetRemoteConfigInt, which falls back to the caller's default, so a bad remote value cannot stop
 * the game.
 */
#include "infrastructure/native/orvane_remote.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "infrastructure/native/orvane_app_interaction.h"

namespace merrodale {

int OrvaneRemote::GetRemoteConfigInt(const std::string& key, int defaultValue) const {
    const std::string text = app.GetRemoteConfig(key);
    LogDebug("GetRemoteConfigInt result = {0}, defaultValue  = {1}", text, defaultValue);
    if (text.empty()) return defaultValue;
    // Parsed wider than int and then checked: " 30 " gives 30, while "3000000000" does not fit and
    // gives the default.
    const auto value = ParseInteger(Trim(text));
    if (value && std::in_range<int>(*value)) return static_cast<int>(*value);
    LogWarning("The remote value {} is no integer; using {}", key, defaultValue);
    return defaultValue;
}

// An empty remote text cannot be told from a missing one, so both give the default. Other text is
// returned untrimmed.
std::string OrvaneRemote::GetRemoteConfigString(const std::string& key, const std::string& defaultValue) const {
    const std::string text = app.GetRemoteConfig(key);
    return text.empty() ? defaultValue : text;
}

// OrvaneSystem compares with a strict "greater than", so the default 0 allows interstitials from
// level 1.
int OrvaneRemote::RemoteGameInterstitialUntilLevel() const {
    return GetRemoteConfigInt("remote_game_interstitial_until_level", 0);
}

int OrvaneRemote::RemoteInterstitialAdInterval() const {
    return GetRemoteConfigInt("remote_interstitial_ad_interval", 60);
}

int OrvaneRemote::RemoteShowBanner() const {
    return GetRemoteConfigInt("remote_engine_show_banner", 1);
}

int OrvaneRemote::RemoteShowMrec() const {
    return GetRemoteConfigInt("remote_show_mrec", 1);
}

int OrvaneRemote::RemoteShowNative() const {
    return GetRemoteConfigInt("remote_engine_show_mrec", 1);
}

}  // namespace merrodale
