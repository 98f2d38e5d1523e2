#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "desktop/test_store.h"
#include "engine/core/ordered_map.h"
#include "infrastructure/native/native_host.h"

namespace merrodale {

class Node;

enum class AdvertAnswer {
    /// Shows the test card: sitting it out is a success, dismissing it a failure.
    AskPlayer,
    Complete,
    Fail,
    /// Answers nothing until another answer is chosen.
    Hold,
};

/// Stands in for the phone's host application, by the same method and message names. Adverts are labelled test
/// cards, analytics go to the log, remote values come from the settings, and a call that means nothing on a desktop
/// does nothing. It may outlive one game and be attached to the next.
class DesktopHost final : public NativeHost {
public:
    using Method = std::function<Json(const Json::Array& args)>;

    explicit DesktopHost(OrderedMap<std::string, std::string> remoteValues = {});

    void Attach(Engine& engine) override;
    Store& OpenStore(const std::filesystem::path& dataFolder) override;
    void Post(NativeCall call) override;
    Json Call(const NativeCall& call) override;

    /// Adds a native method, whether it is posted or called.
    void Offer(std::string name, Method method);
    /// Reaches the game on a later frame.
    void Send(NativeMessage message);
    /// Where the host's own cards go: above everything that the game draws.
    Node& Overlay() const { return *overlay; }
    void ShowToast(const std::string& text) const;

    OrderedMap<std::string, std::string> remoteValues;
    AdvertAnswer advertAnswer = AdvertAnswer::AskPlayer;
    TestStore store;
    /// Sees each call as the game makes it.
    std::function<void(const NativeCall& call)> onCall;

private:
    using AdvertReply = std::function<void(bool isComplete)>;

    void OfferAdverts();
    void BetweenFrames();
    Json Run(const NativeCall& call) const;
    void PlayAdvert(bool isRewarded, AdvertReply reply);
    void AnswerAdverts();

    Handle<Node> overlay;
    std::map<std::string, Method> methods;
    std::vector<NativeCall> postedCalls;
    std::vector<NativeMessage> outbox;
    std::vector<AdvertReply> waitingAdverts;
};

}  // namespace merrodale
