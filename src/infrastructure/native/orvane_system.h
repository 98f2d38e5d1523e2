#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/channel.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "infrastructure/native/native_records.h"

namespace merrodale {

class NativeHost;
class OrvaneAppInteraction;
class OrvaneRemote;
struct DebugBuild;
struct ErrorData;
struct NativeMessage;

NAMED_ENUM(OrvaneApiType, ORVANE, VASHTEL);

/// Where the host's answers arrive. It asks for adverts, remembers who is waiting for one and when the last ones
/// played, and passes every logged error on to the host.
///
/// There is one pending callback to each kind of advert. A new request replaces it and an answer does not clear it,
/// so a callback must hold whatever it touches weakly.
class OrvaneSystem : public Owner {
public:
    /// The name that the host addresses its messages to.
    static constexpr char kObjectName[] = "OrvaneSystem";

    using ShowRewardVideoCallback = std::function<void(int isSuccess, const std::string& channel)>;
    using ShowInterstitialVideoCallback = std::function<void(int isSuccess)>;

    OrvaneSystem(Scheduler& scheduler, NativeHost& host, OrvaneAppInteraction& app, const OrvaneRemote& remote,
                 const Clock& clock, const DebugBuild& debugBuild);

    /// Starts listening, and tells the host that the game is up. Once, as the persistent scene is created.
    void Initialize();

    void GameShowRewardVideoAd(const std::string& channel, ShowRewardVideoCallback callback);
    void GameShowInterstitialVideoAd(const std::string& channel, ShowInterstitialVideoCallback callback);
    /// At once, with no pacing.
    void GameShowInterstitialAd(const std::string& channel) const;

    // Interstitials that keep the remote distance from earlier adverts, above the remote level. The first of these
    // only starts the clock on its first call.
    void GameShowInterstitialAd(int currentLevel, const std::string& channel);
    void GamePlayInterstitialAd(int currentLevel, const std::string& channel);
    void GamePlayInterstitialAdIgnoreRewardAd(int currentLevel, const std::string& channel);

    void ToggleBanner(int status, const std::string& channel) const;
    void ToggleMrec(int status, const std::string& channel) const;
    void ToggleNative(int status, float position, const std::string& channel) const;

    // How the account backend's client introduces this app.
    std::string appChannel = "googleplay_lite_us_korvessa";
    OrvaneApiType apiType = OrvaneApiType::ORVANE;
    std::string appVashtel;

    Channel<std::string> PushDataCallback;
    Channel<std::string> UserOriginCallback;
    /// Absent when the host's answer could not be read.
    Channel<std::optional<AuthData>> AuthLoginCallback;
    Channel<> ApplicationStopCallback;
    Channel<> ApplicationStartCallback;
    Channel<ErrorData> RequestErrorCallback;

    std::optional<LocalTime> LastInterDateTime;
    std::optional<LocalTime> LastVideoDateTime;

private:
    void OnMessage(const NativeMessage& message);
    void NativeShowRewardVideoAd(const std::string& payload);
    void NativeCloseInterstitialVideoAd(const std::string& payload);
    void NativePushData(const std::string& payload);
    void NativeUserOrigin(const std::string& payload);
    void NativeAuthLogin(const std::string& payload);
    void OnApplicationStart(const std::string& payload);
    void OnApplicationStop(const std::string& payload);

    void ReportEngineError();
    static void PrintRequestError(const ErrorData& error);

    bool IsPacedAt(int currentLevel) const;
    bool IsRecent(const std::optional<LocalTime>& advertTime) const;
    void StartInterstitialClock();
    void ShowUnlessOneWasRecent(const std::string& channel);

    NativeHost& host;
    OrvaneAppInteraction& app;
    const OrvaneRemote& remote;
    const Clock& clock;
    const DebugBuild& debugBuild;
    ShowRewardVideoCallback showRewardVideoCallback = [](int, const std::string&) {};
    ShowInterstitialVideoCallback showInterstitialVideoCallback = [](int) {};
    std::optional<LogListener> logForwarder;
};

}  // namespace merrodale
