/*
 * Sends advert requests to the host and routes its answers back to callbacks and channels. A
 * request goes out through the app object; the answer comes later as a message, which OnMessage
 * matches by name to a receiver. The paced interstitial calls and the answer receivers share the
 * two advert times, so an advert played by one path delays the others. Initialize must run before
 * answers can arrive.
 */
#include "infrastructure/native/orvane_system.h"

#include "engine/core/archive.h"
#include "infrastructure/debug_build.h"
#include "infrastructure/helpers/json_tool.h"
#include "infrastructure/native/native_host.h"
#include "infrastructure/native/orvane_app_interaction.h"
#include "infrastructure/native/orvane_remote.h"
#include "services/backend/error_data.h"

namespace merrodale {
namespace {

constexpr int kSecondsPerHour = 3600;

}  // namespace

OrvaneSystem::OrvaneSystem(Scheduler& scheduler, NativeHost& host, OrvaneAppInteraction& app,
                           const OrvaneRemote& remote, const Clock& clock, const DebugBuild& debugBuild)
    : Owner(scheduler), host(host), app(app), remote(remote), clock(clock), debugBuild(debugBuild) {}

// Subscribes before GameInitCompleted, so that a message sent in response to it already finds its
// receiver. The error forwarder is also in place by then.
void OrvaneSystem::Initialize() {
    host.messageSent.Subscribe(*this, [this](const NativeMessage& message) { OnMessage(message); });
    ReportEngineError();
    app.GameInitCompleted();
    LogDebug("Debug build: {}", debugBuild.isOn);
    RequestErrorCallback.Subscribe(*this, PrintRequestError);
}

// The callback is stored before the request goes out, so an answer cannot meet the previous one.
void OrvaneSystem::GameShowRewardVideoAd(const std::string& channel, ShowRewardVideoCallback callback) {
    showRewardVideoCallback = std::move(callback);
    app.ShowRewardedVideo(channel);
}

void OrvaneSystem::GameShowInterstitialVideoAd(const std::string& channel, ShowInterstitialVideoCallback callback) {
    showInterstitialVideoCallback = std::move(callback);
    app.ShowInterstitialAd(channel);
}

// Leaves the stored callback alone: a close message for this advert calls whatever
// GameShowInterstitialVideoAd stored last.
void OrvaneSystem::GameShowInterstitialAd(const std::string& channel) const {
    LogDebug("Showing an interstitial for {}", channel);
    app.ShowInterstitialAd(channel);
}

// With no time recorded, a call above the remote level shows nothing and sets the clock an hour
// back. The next call then goes through the usual pacing, which that hour normally satisfies.
void OrvaneSystem::GameShowInterstitialAd(int currentLevel, const std::string& channel) {
    if (LastInterDateTime) {
        GamePlayInterstitialAd(currentLevel, channel);
    } else if (IsPacedAt(currentLevel)) {
        StartInterstitialClock();
    }
}

// The clock starts before the rewarded video is checked, so a recent video holds back the advert
// but not the clock.
void OrvaneSystem::GamePlayInterstitialAd(int currentLevel, const std::string& channel) {
    if (!IsPacedAt(currentLevel)) return;
    StartInterstitialClock();
    if (!IsRecent(LastVideoDateTime)) ShowUnlessOneWasRecent(channel);
}

void OrvaneSystem::GamePlayInterstitialAdIgnoreRewardAd(int currentLevel, const std::string& channel) {
    if (!IsPacedAt(currentLevel)) return;
    StartInterstitialClock();
    ShowUnlessOneWasRecent(channel);
}

bool OrvaneSystem::IsPacedAt(int currentLevel) const {
    return currentLevel > remote.RemoteGameInterstitialUntilLevel();
}

// An advert that never played is not recent. The limit itself still counts: with an interval of
// 60, an advert is recent at 60 seconds and no longer at 61.
bool OrvaneSystem::IsRecent(const std::optional<LocalTime>& advertTime) const {
    return advertTime && clock.LocalNow() - *advertTime <= remote.RemoteInterstitialAdInterval();
}

// A start one hour in the past lets the first advert through when the interval is below 3600
// seconds; at the default, 3600 is more than 60. A time already recorded is kept.
void OrvaneSystem::StartInterstitialClock() {
    if (!LastInterDateTime) LastInterDateTime = clock.LocalNow().AddSeconds(-kSecondsPerHour);
}

// The time is recorded at the request, so a second call cannot ask again before the host answers.
// A successful close later moves it forward.
void OrvaneSystem::ShowUnlessOneWasRecent(const std::string& channel) {
    if (IsRecent(LastInterDateTime)) return;
    LastInterDateTime = clock.LocalNow();
    GameShowInterstitialAd(channel);
}

void OrvaneSystem::ToggleBanner(int status, const std::string& channel) const {
    app.ToggleBanner(status, channel);
}

// A remote 0 drops the call whatever the status; a missing value reads as 1 and lets it through.
void OrvaneSystem::ToggleMrec(int status, const std::string& channel) const {
    if (remote.RemoteShowMrec() != 0) app.ToggleMrec(status, channel);
}

void OrvaneSystem::ToggleNative(int status, float position, const std::string& channel) const {
    if (remote.RemoteShowNative() != 0) app.ToggleNative(status, position, channel);
}

// A new message needs a row in this table. Messages for other objects and unknown method names are
// dropped silently.
void OrvaneSystem::OnMessage(const NativeMessage& message) {
    using Receiver = void (OrvaneSystem::*)(const std::string& payload);
    static constexpr std::pair<std::string_view, Receiver> kReceivers[] = {
        {"NativeShowRewardVideoAd", &OrvaneSystem::NativeShowRewardVideoAd},
        {"NativeCloseInterstitialVideoAd", &OrvaneSystem::NativeCloseInterstitialVideoAd},
        {"NativePushData", &OrvaneSystem::NativePushData},
        {"NativeUserOrigin", &OrvaneSystem::NativeUserOrigin},
        {"NativeAuthLogin", &OrvaneSystem::NativeAuthLogin},
        {"OnApplicationStart", &OrvaneSystem::OnApplicationStart},
        {"OnApplicationStop", &OrvaneSystem::OnApplicationStop},
    };
    if (message.objectName != kObjectName) return;
    for (const auto& [method, receive] : kReceivers) {
        if (method == message.method) (this->*receive)(message.payload);
    }
}

void OrvaneSystem::NativeShowRewardVideoAd(const std::string& payload) {
    LogDebug("NativeShowRewardVideoAd - {}", payload);
    const Json answer = Json::Parse(payload);
    const int isSuccess = answer.At("isSuccess").AsInt();
    const Json* channel = answer.Find("channel");
    // Failed videos do not delay interstitials, though the callback still hears of them.
    if (isSuccess == 1) LastVideoDateTime = clock.LocalNow();
    // A copy, because the callback may ask for the next advert and so replace itself.
    const ShowRewardVideoCallback callback = showRewardVideoCallback;
    callback(isSuccess, channel != nullptr ? FromJson<std::string>(*channel) : "");
}

void OrvaneSystem::NativeCloseInterstitialVideoAd(const std::string& payload) {
    LogDebug("NativeCloseInterstitialVideoAd - ");
    // The payload is a bare number such as 1, not an object like the rewarded video's answer.
    const int isSuccess = Json::Parse(payload).AsInt();
    if (isSuccess == 1) LastInterDateTime = clock.LocalNow();
    const ShowInterstitialVideoCallback callback = showInterstitialVideoCallback;
    callback(isSuccess);
}

void OrvaneSystem::NativePushData(const std::string& payload) {
    LogDebug("NativePushData {}", payload);
    if (!payload.empty()) PushDataCallback.Raise(payload);
}

void OrvaneSystem::NativeUserOrigin(const std::string& payload) {
    LogDebug("NativeUserOrigin {}", payload);
    UserOriginCallback.Raise(payload);
}

void OrvaneSystem::NativeAuthLogin(const std::string& payload) {
    const std::optional<AuthData> result = JsonTool::JsonToObject<AuthData>(payload);
    // The payload itself is never logged: it holds the player's token, even when it cannot be read.
    std::optional<AuthData> masked = result;
    // Masks the copy alone, so subscribers still receive the real token. An empty token stays
    // empty, which shows in the log that none came.
    if (masked && !masked->token.empty()) masked->token = "***";
    LogDebug("NativeAuthLogin : {}", ToJson(masked).Dump());
    AuthLoginCallback.Raise(result);
}

void OrvaneSystem::OnApplicationStart(const std::string&) {
    LogDebug("OnApplicationStart ");
    ApplicationStartCallback.Raise();
}

void OrvaneSystem::OnApplicationStop(const std::string&) {
    LogDebug("OnApplicationStop ");
    ApplicationStopCallback.Raise();
}

void OrvaneSystem::ReportEngineError() {
    logForwarder.emplace([this](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error) app.GameReportEngineError(message, "", "Error");
    });
}

void OrvaneSystem::PrintRequestError(const ErrorData& error) {
    LogError("{}", error.ToString());
}

}  // namespace merrodale
