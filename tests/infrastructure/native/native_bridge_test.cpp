/*
 * Checks the calls that the game side sends to its host and the answers that come back, with a
 * simulated platform and a desktop host at the other end. The fixture attaches the host to the
 * engine and turns the host's calls into lines of text, which the tests take and compare in order.
 * Adverts and logins answer through callbacks, so those tests step the engine before they look at
 * the answers.
 */
#include <gmock/gmock.h>

#include "desktop/desktop_host.h"
#include "engine/platform/simulated_platform.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/analytics/log_data.h"
#include "infrastructure/debug_build.h"
#include "infrastructure/native/orvane_app_interaction.h"
#include "infrastructure/native/orvane_remote.h"
#include "infrastructure/native/orvane_system.h"
#include "support/engine_fixture.h"

namespace merrodale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class NativeBridge : public EngineFixture {
protected:
    NativeBridge() {
        host.advertAnswer = AdvertAnswer::Complete;
        host.Attach(engine);
        system.Initialize();
        // The recorder is set last, so calls made while attaching and initializing are not in the
        // list.
        host.onCall = [this](const NativeCall& call) {
            // Remote config lookups are left out, or they would stand as extra lines between the
            // calls that a test compares.
            if (call.method == "gameObtainRemoteConfig") return;
            std::string line = call.method;
            // Strings go in bare and other values as JSON, so an empty string shows only as two
            // spaces in a row, as after guide_STEP_0.
            for (const Json& arg : call.args)
                line += " " + (arg.IsString() ? arg.AsString() : arg.Dump());
            calls.push_back(line);
        };
    }

    // Empties the list as it returns it, so a second call yields only what came since.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    SimulatedPlatform platform;
    DesktopHost host;
    DebugBuild debugBuild;
    OrvaneAppInteraction app{host, platform};
    OrvaneRemote remote{app};
    OrvaneSystem system{engine.GetScheduler(), host, app, remote, clock, debugBuild};
    EventLogManager eventLog{app};
    std::vector<std::string> calls;
};

TEST_F(NativeBridge, CallsCarryWhatTheHostExpects) {
    app.GameInitCompleted();
    eventLog.EventLog("guide_STEP_0");
    eventLog.EventLogConversionEvent("up", {{"level", 3}, {"id", "a"}});
    // 2^53 + 1 is the first whole number that a double can't hold; passed through one, it would
    // come out as 9007199254740992.
    app.GameOpenZendesk({9007199254740993}, std::nullopt);
    // With this value at 0, ToggleMrec below must leave no line, while ToggleNative still leaves
    // one.
    host.remoteValues.Set("remote_show_mrec", "0");
    system.ToggleMrec(1, "x");
    system.ToggleNative(1, 0.5f, "x");
    LogError("broke");
    errors.Take();
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(gameLogEvent guide_STEP_0  ["umeng","firebase"])",
                                         R"(gameLogEvent up {"level":3,"id":"a"} ["firebase","facebook","branch"])",
                                         "gameShowZendesk [9007199254740993] null",
                                         R"(gameToggleNativeAd {"status":1,"channel":"x","position":0.5})",
                                         "gameReportEngineError LogType:Error, broke \n "));
    EXPECT_THROW(app.GameOpenZendesk({}, std::nullopt), std::invalid_argument);
}

TEST_F(NativeBridge, ARewardedAdvertAnswersOnALaterFrameAndOnlyASuccessIsTimed) {
    std::vector<std::string> answers;
    const auto request = [&] {
        system.GameShowRewardVideoAd("box", [&](int isSuccess, const std::string& channel) {
            answers.push_back(Format("{0} {1}", channel, isSuccess));
        });
    };
    host.advertAnswer = AdvertAnswer::Fail;
    request();
    EXPECT_THAT(answers, IsEmpty());
    // The failed answer arrives within these frames as "box 0" and must leave the time of the last
    // video unset.
    Step(2);
    EXPECT_FALSE(system.LastVideoDateTime);

    host.advertAnswer = AdvertAnswer::AskPlayer;
    request();
    RunFor(1);
    EXPECT_THAT(answers, ElementsAre("box 0"));
    RunFor(3);
    EXPECT_THAT(answers, ElementsAre("box 0", "box 1"));
    EXPECT_TRUE(system.LastVideoDateTime);
}

TEST_F(NativeBridge, PacedInterstitialsNeedStrictlyMoreThanTheInterval) {
    system.GamePlayInterstitialAd(0, "below the level");
    system.GameShowInterstitialAd(1, "only starts the clock");
    system.GameShowInterstitialAd(1, "first");
    // At exactly 60 s the next advert is still held back; at 61 s the interval has passed.
    clock.Advance(60);
    system.GamePlayInterstitialAd(1, "too soon");
    clock.Advance(1);
    // A rewarded video at this very moment holds back the ordinary call even at 61 s, and only the
    // variant that ignores rewarded videos gets through.
    system.LastVideoDateTime = clock.LocalNow();
    system.GamePlayInterstitialAd(1, "just after a rewarded one");
    system.GamePlayInterstitialAdIgnoreRewardAd(1, "second");
    EXPECT_THAT(TakeCalls(), ElementsAre(HasSubstr("first"), HasSubstr("second")));
}

TEST_F(NativeBridge, AnUnusableRemoteValueReadsAsItsDefault) {
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits; like the empty, wordy and fractional
    // texts it must give 60.
    for (const auto& [text, value] : {std::pair{"15", 15}, {"", 60}, {"soon", 60}, {"1.5", 60}, {"4294967297", 60}}) {
        host.remoteValues.Set("remote_interstitial_ad_interval", text);
        EXPECT_EQ(remote.RemoteInterstitialAdInterval(), value) << text;
    }
}

TEST_F(NativeBridge, ALoginTokenReachesItsSubscriberButNeverTheLog) {
    std::string log;
    const LogListener listener([&log](LogLevel, const std::string& message) { log += message; });
    std::vector<std::string> tokens;
    system.AuthLoginCallback.Subscribe(
        scene, [&tokens](const std::optional<AuthData>& result) { tokens.push_back(result ? result->token : "none"); });
    // The second payload breaks off inside the token and can't be parsed: the subscriber still
    // hears of it, without data, and the log must not quote the broken text.
    for (const char* payload : {R"({"authType": "apple", "token": "hush"})", R"({"token": "hush)"}) {
        host.Send({OrvaneSystem::kObjectName, "NativeAuthLogin", payload});
    }
    Step();
    EXPECT_THAT(tokens, ElementsAre("hush", "none"));
    EXPECT_THAT(log, testing::AllOf(HasSubstr("apple"), Not(HasSubstr("hush"))));
}

TEST_F(NativeBridge, EachThresholdOfACounterFiresOnce) {
    LogData counters;
    // Launches 2, 3 and 5 log an event; launches 1, 4, 6 and 7 log nothing.
    for (int launch = 0; launch < 7; ++launch)
        counters.LogOpenGameCounts(eventLog);
    EXPECT_THAT(TakeCalls(), ElementsAre(HasSubstr("Open_game2"), HasSubstr("Open_game3"), HasSubstr("Open_game5")));
}

}  // namespace
}  // namespace merrodale
