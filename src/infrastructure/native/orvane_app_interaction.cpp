/*
 * Turns the game's requests into named calls on the host application. Commands go through
 * CallNative, which posts them and brings nothing back; questions go through Ask, which returns
 * the host's answer at once. Structured values travel as JSON text inside the argument list. Only
 * the toast and the feedback mail take another way.
 */
#include "infrastructure/native/orvane_app_interaction.h"

#include <utility>

#include "engine/core/archive.h"
#include "engine/core/build_info.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/url.h"
#include "engine/platform/platform.h"
#include "infrastructure/helpers/json_tool.h"
#include "infrastructure/native/native_host.h"

namespace merrodale {
namespace {

// Makes the members one text argument, so the host receives a string and not an object.
std::string Compact(Json::Object members) {
    return Json(std::move(members)).Dump();
}

// An answer that is not text, null included, becomes "".
std::string TextOrEmpty(const Json& answer) {
    return answer.IsString() ? answer.AsString() : "";
}

}  // namespace

void OrvaneAppInteraction::GameInitCompleted() {
    // The flag is set in the same step that tests it, so later calls post nothing.
    if (!std::exchange(initCompleted, true)) CallNative("gameInitCompleted");
}

// The caller cannot tell a missing value from an empty one.
std::string OrvaneAppInteraction::GetRemoteConfig(const std::string& key) const {
    return TextOrEmpty(Ask("gameObtainRemoteConfig", {key}));
}

void OrvaneAppInteraction::ShowRewardedVideo(const std::string& channel) const {
    CallNative("gameShowRewardVideoAd", {Compact({{"channel", channel}})});
}

void OrvaneAppInteraction::ShowInterstitialAd(const std::string& channel) const {
    CallNative("gameShowInterstitialAd", {Compact({{"channel", channel}})});
}

void OrvaneAppInteraction::ToggleBanner(int status, const std::string& channel) const {
    CallNative("gameToggleBanner", {Compact({{"status", status}, {"channel", channel}})});
}

void OrvaneAppInteraction::ToggleMrec(int status, const std::string& channel) const {
    CallNative("gameToggleMrec", {Compact({{"status", status}, {"channel", channel}})});
}

void OrvaneAppInteraction::ToggleNative(int status, float position, const std::string& channel) const {
    CallNative("gameToggleNativeAd", {Compact({{"status", status}, {"channel", channel}, {"position", position}})});
}

// The event's own JSON is passed on unchecked. The platforms go as a JSON list of lower-case
// names, so an empty list sends "umeng" and "firebase".
void OrvaneAppInteraction::GameLogEvent(const std::string& key, const std::string& json,
                                        std::vector<EventPlatform> platforms) const {
    if (platforms.empty()) platforms = EventPlatformParams::CreateNormal();
    Json::Array names;
    for (const EventPlatform eventPlatform : platforms)
        names.emplace_back(ToLower(EnumName(eventPlatform)));
    CallNative("gameLogEvent", {key, json, Json(std::move(names)).Dump()});
}

// Names its platform outright, so the default pair of GameLogEvent does not apply.
void OrvaneAppInteraction::GameScreenViewEvent(const std::string& screenName) const {
    GameLogEvent("screen_view", Compact({{"screen_name", screenName}, {"screen_class", "MainPage"}}),
                 {EventPlatform::FireBase});
}

void OrvaneAppInteraction::GameEnterLevel(int level) const {
    CallNative("gameEnterLevel", {level});
}

void OrvaneAppInteraction::GameExitLevel(int level) const {
    CallNative("gameExitLevel", {level});
}

void OrvaneAppInteraction::GameCompleteLevel(int level, bool trackExceptUMeng, const std::string& json) const {
    CallNative("gameCompleteLevel", {level, trackExceptUMeng, json});
}

// A record that cannot be written as JSON is still posted, with "" as its text.
void OrvaneAppInteraction::GameBranchPurchaseEvent(const BranchPurchaseData& data) const {
    CallNative("gameBranchPurchaseEvent", {JsonTool::ObjectToJson(data)});
}

void OrvaneAppInteraction::GameSetUserProperty(const std::string& json) const {
    CallNative("gameSetUserProperty", {json});
}

// The answer is read straight as a number, without the fallback that text answers have, so the
// host has to reply with one.
int OrvaneAppInteraction::GameIsOrganic() const {
    return Ask("gameIsOrganic").AsInt();
}

void OrvaneAppInteraction::GameReportEngineError(const std::string& condition, const std::string& stackTrace,
                                                 const std::string& type) const {
    // The placeholders are numbered because the type comes first in the text but last in the
    // parameters: "LogType:Error, " is followed by the condition and then the stack trace.
    CallNative("gameReportEngineError", {fmt::format("LogType:{0}, {1} \n {2}", type, condition, stackTrace)});
}

// Does not look at the player's vibration setting; a caller that must respect it checks first.
void OrvaneAppInteraction::GameVibrator(std::int64_t duration) const {
    CallNative("gameVibrator", {duration});
}

void OrvaneAppInteraction::GameVibratorAmplitude(const VibratorAmplitudeData& data) const {
    const std::string json = JsonTool::ObjectToJson(data);
    LogDebug("GameVibrator: {}", json);
    CallNative("gameVibratorAmplitude", {json});
}

// Posts to the toast class and not the app class, so it bypasses CallNative and its log line.
void OrvaneAppInteraction::GameShowToast(const std::string& text) const {
    host.Post({kToastClass, "makeText", {text, "LENGTH_LONG"}});
}

std::string OrvaneAppInteraction::GamePushToken() const {
    return TextOrEmpty(Ask("gamePushToken"));
}

void OrvaneAppInteraction::GameLocalNotification(const std::string& json) const {
    CallNative("gameLocalNotification", {json});
}

bool OrvaneAppInteraction::GameNotificationState() const {
    return Ask("gameNotificationState").AsBool();
}

void OrvaneAppInteraction::GameOpenNotification() const {
    CallNative("gameOpenNotification");
}

void OrvaneAppInteraction::GameClearNotification() const {
    CallNative("gameClearNotification");
}

// The request is only posted, so no outcome comes back from here. Permissions that are absent are
// left out of the JSON.
void OrvaneAppInteraction::GameAuthLogin(const AuthReq& request) const {
    CallNative("gameAuthLogin", {ToJson(request).Dump()});
}

void OrvaneAppInteraction::GameAuthLogout(const std::string& authType) const {
    CallNative("gameAuthLogout", {authType});
}

// Runs at once, while login and logout are posted to run later, so a check made straight after
// either may still see the earlier state.
bool OrvaneAppInteraction::GameCheckAuthValid(const std::string& authType) const {
    return Ask("gameCheckAuthValid", {authType}).AsBool();
}

void OrvaneAppInteraction::GameOpenAppRate() const {
    CallNative("gameOpenAppRate");
}

void OrvaneAppInteraction::OpenDeveloperActivity() const {
    CallNative("openDeveloperActivity");
}

// Needs at least one category and throws before anything is posted. Both lists travel as JSON
// texts, each in its own argument.
void OrvaneAppInteraction::GameOpenZendesk(const std::vector<std::int64_t>& categoryIds,
                                           const std::optional<std::vector<std::string>>& tags) const {
    if (categoryIds.empty()) throw std::invalid_argument("categoryIds必填项，至少一个!");
    CallNative("gameShowZendesk", {ToJson(categoryIds).Dump(), ToJson(tags).Dump()});
}

void OrvaneAppInteraction::GameOpenAntiAddiction() const {
    CallNative("gameAntiAddiction");
}

void OrvaneAppInteraction::GameOpenAntiAddictionRest() const {
    CallNative("gameAntiAddictionRest");
}

// Opens a mail link through the platform and not the host. The subject carries the game's version
// and is encoded because a link cannot hold raw spaces.
void OrvaneAppInteraction::FeedBack(const std::string& email) const {
    const std::string subject = fmt::format("Merrodale-Android-{}-Feedbacks", build_info::Version());
    platform.OpenUrl(fmt::format("mailto:{}?subject={}", email, PercentEncode(subject)));
}

// Logs the method's name without its arguments. Since the host never reports back, a caller must
// not rely on the call having run when this returns.
void OrvaneAppInteraction::CallNative(const std::string& methodName, Json::Array args) const {
    LogDebug("CallNative_methodName {}", methodName);
    host.Post({kAppClass, methodName, std::move(args)});
}

// The caller waits for the host here, so this is for short questions and not for work that can be
// posted.
Json OrvaneAppInteraction::Ask(const std::string& methodName, Json::Array args) const {
    return host.Call({kAppClass, methodName, std::move(args)});
}

}  // namespace merrodale
