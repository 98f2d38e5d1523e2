/*
 * Answers the game's native calls from a table of methods keyed by name. A direct call runs at
 * once and returns its result, while posted calls and messages to the game are queued until the
 * engine's input phase. Attach has to come before anything that draws, since it creates the
 * overlay and subscribes the work done between frames.
 */
#include "desktop/desktop_host.h"

#include <utility>

#include "desktop/host_overlay.h"
#include "desktop/stand_ins.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/widgets/canvas.h"
#include "infrastructure/native/orvane_system.h"
#include "ui/canvas_order.h"

namespace merrodale {

DesktopHost::DesktopHost(OrderedMap<std::string, std::string> initialRemoteValues)
    : remoteValues(std::move(initialRemoteValues)) {
    OfferAdverts();
    OfferStandIns(*this);
    // Looked up on each call, so a change to remoteValues shows in the next answer.
    Offer("gameObtainRemoteConfig",
          [this](const Json::Array& args) { return remoteValues.GetOr(args.at(0).AsString(), ""); });
    Offer("gamePushToken", [](const Json::Array&) { return ""; });
    Offer("gameNotificationState", [](const Json::Array&) { return false; });
    Offer("gameIsOrganic", [](const Json::Array&) { return 1; });
    Offer("gameLogEvent", [](const Json::Array& args) {
        LogInfo("Analytics: {} {}", args.at(0).AsString(), args.at(1).AsString());
        return Json();
    });
    Offer("makeText", [this](const Json::Array& args) {
        ShowToast(args.at(0).AsString());
        return Json();
    });
}

void DesktopHost::OfferAdverts() {
    Offer("gameShowRewardVideoAd", [this](const Json::Array& args) {
        // Copied into the reply, which may run long after the call's arguments are gone.
        const Json channel = Json::Parse(args.at(0).AsString()).At("channel");
        PlayAdvert(true, [this, channel](bool isComplete) {
            const Json answer = Json::Object{{"isSuccess", isComplete ? 1 : 0}, {"channel", channel}};
            Send({OrvaneSystem::kObjectName, "NativeShowRewardVideoAd", answer.Dump()});
        });
        return Json();
    });
    Offer("gameShowInterstitialAd", [this](const Json::Array&) {
        PlayAdvert(false, [this](bool isComplete) {
            // This answer is a bare "1" or "0", unlike the JSON object that a rewarded advert
            // sends.
            Send({OrvaneSystem::kObjectName, "NativeCloseInterstitialVideoAd", isComplete ? "1" : "0"});
        });
        return Json();
    });
}

void DesktopHost::Attach(Engine& engine) {
    // Whatever the previous game left queued must not reach the next one. The offered methods and
    // remote values stay.
    postedCalls.clear();
    outbox.clear();
    waitingAdverts.clear();
    overlay = engine.Root().AddChild("DesktopHost");
    overlay->Add<Canvas>(canvas_order::kHost);
    engine.inputPhase.Subscribe(*overlay, [this] { BetweenFrames(); });
}

Store& DesktopHost::OpenStore(const std::filesystem::path& dataFolder) {
    store.Open(dataFolder);
    return store;
}

void DesktopHost::Post(NativeCall call) {
    if (onCall) onCall(call);
    postedCalls.push_back(std::move(call));
}

Json DesktopHost::Call(const NativeCall& call) {
    if (onCall) onCall(call);
    return Run(call);
}

void DesktopHost::Offer(std::string name, Method method) {
    // Offering a name again replaces the earlier method, so the order of offers matters.
    methods[std::move(name)] = std::move(method);
}

void DesktopHost::Send(NativeMessage message) {
    outbox.push_back(std::move(message));
}

void DesktopHost::ShowToast(const std::string& text) const {
    ShowHostToast(*overlay, text);
}

// Each queue is emptied before it is walked, so handlers can add to it safely. A message sent
// during delivery waits for the next frame, but a call posted then still runs in this one. With
// Complete chosen, a posted advert call is run and answered in the same turn, and its message
// reaches the game a frame later.
void DesktopHost::BetweenFrames() {
    for (const NativeMessage& message : std::exchange(outbox, {}))
        messageSent.Raise(message);
    for (const NativeCall& call : std::exchange(postedCalls, {}))
        RunGuarded([&] { Run(call); });
    AnswerAdverts();
    store.Pump(*overlay);
}

Json DesktopHost::Run(const NativeCall& call) const {
    // A method that nobody offered gives an empty Json rather than an error.
    const auto method = methods.find(call.method);
    return method != methods.end() ? method->second(call.args) : Json();
}

void DesktopHost::PlayAdvert(bool isRewarded, AdvertReply reply) {
    if (advertAnswer == AdvertAnswer::AskPlayer) {
        ShowAdvertCard(*overlay, isRewarded, std::move(reply));
    } else {
        // Queued even when the answer is already known, so the reply does not run inside the call
        // that asked for the advert.
        waitingAdverts.push_back(std::move(reply));
    }
}

void DesktopHost::AnswerAdverts() {
    if (advertAnswer == AdvertAnswer::Hold) return;
    // Replies kept back under Hold get the answer chosen now. Only Fail gives false, so a switch
    // from Hold to AskPlayer completes them without showing a card.
    for (const AdvertReply& reply : std::exchange(waitingAdverts, {}))
        reply(advertAnswer != AdvertAnswer::Fail);
}

}  // namespace merrodale
