#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "infrastructure/native/native_records.h"

namespace merrodale {

class NativeHost;
class Platform;

/// Everything that the game asks of the host's SDK, one function to a native method. A function with a result is
/// answered at once; the others are posted and forgotten, and any answer comes back as a message to OrvaneSystem.
class OrvaneAppInteraction {
public:
    static constexpr char kAppClass[] = "com.orvane.sdk.App";
    static constexpr char kToastClass[] = "android.widget.Toast";

    OrvaneAppInteraction(NativeHost& host, Platform& platform) : host(host), platform(platform) {}

    /// Only the first call of a run reaches the host.
    void GameInitCompleted();
    /// Empty when the host has no value.
    std::string GetRemoteConfig(const std::string& key) const;

    // Adverts.
    void ShowRewardedVideo(const std::string& channel) const;
    void ShowInterstitialAd(const std::string& channel) const;
    void ToggleBanner(int status, const std::string& channel) const;
    void ToggleMrec(int status, const std::string& channel) const;
    void ToggleNative(int status, float position, const std::string& channel) const;

    // Analytics. An event with no platforms goes to the usual two.
    void GameLogEvent(const std::string& key, const std::string& json, std::vector<EventPlatform> platforms = {}) const;
    void GameScreenViewEvent(const std::string& screenName) const;
    void GameEnterLevel(int level) const;
    void GameExitLevel(int level) const;
    void GameCompleteLevel(int level, bool trackExceptUMeng, const std::string& json) const;
    void GameBranchPurchaseEvent(const BranchPurchaseData& data) const;
    void GameSetUserProperty(const std::string& json) const;
    int GameIsOrganic() const;
    void GameReportEngineError(const std::string& condition, const std::string& stackTrace,
                               const std::string& type) const;

    // The device.
    void GameVibrator(std::int64_t duration) const;
    void GameVibratorAmplitude(const VibratorAmplitudeData& data) const;
    void GameShowToast(const std::string& text) const;
    std::string GamePushToken() const;
    void GameLocalNotification(const std::string& json) const;
    bool GameNotificationState() const;
    void GameOpenNotification() const;
    void GameClearNotification() const;

    // Social accounts.
    void GameAuthLogin(const AuthReq& request) const;
    void GameAuthLogout(const std::string& authType) const;
    bool GameCheckAuthValid(const std::string& authType) const;

    // The host's own screens.
    void GameOpenAppRate() const;
    void OpenDeveloperActivity() const;
    /// Throws when there is no category.
    void GameOpenZendesk(const std::vector<std::int64_t>& categoryIds,
                         const std::optional<std::vector<std::string>>& tags) const;
    void GameOpenAntiAddiction() const;
    void GameOpenAntiAddictionRest() const;
    /// Opens a new mail to `email` in the player's mail program.
    void FeedBack(const std::string& email) const;

private:
    void CallNative(const std::string& methodName, Json::Array args = {}) const;
    Json Ask(const std::string& methodName, Json::Array args = {}) const;

    NativeHost& host;
    Platform& platform;
    bool initCompleted = false;
};

}  // namespace merrodale
