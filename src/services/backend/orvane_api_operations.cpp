// The backend's vocabulary. How a request is signed and sent is in orvane_api.cpp.

#include <fmt/format.h>

#include "services/backend/orvane_api.h"

namespace merrodale {
namespace {

using enum HttpVerb;

// The path comes without a leading slash: "events" becomes "/brenmark/quorel/events".
std::string Social(std::string_view path) {
    return fmt::format("/brenmark/quorel/{}", path);
}

// For replies that have already passed IsError. A body that cannot be read as the record throws,
// and the message quotes the path in masked form, as BackendError promises to hold no credential.
template <typename Record>
Record RequireRecord(const ApiResponse& reply) {
    std::optional<Record> record = reply.Data<Record>();
    if (!record) throw BackendError(fmt::format("The reply to {} is no user record", reply.MaskedPath()));
    return std::move(*record);
}

}  // namespace

// Uses basic authentication because there may be no token yet; the device_id among the common
// parameters tells which device is asking. An error reply leaves the present login untouched,
// while an unreadable success makes AdoptLogin throw and the task fail.
ApiTask OrvaneApi::DeviceLogin() {
    auto sending = SendRequest("tokens/device", POST, {}, true);
    const ApiResponse reply = co_await sending;
    if (!reply.IsError()) AdoptLogin(reply.Body());
    co_return reply;
}

ApiTask OrvaneApi::BindFacebook(int64_t uid, const std::string& accessToken) {
    return Bind(CreateRequest(fmt::format("users/{}/bind_facebook", uid), POST, {{"fb_token", accessToken}}));
}

ApiTask OrvaneApi::BindApple(int64_t uid, const std::string& appleToken) {
    return Bind(CreateRequest(fmt::format("users/{}/bind_apple", uid), POST, {{"apple_token", appleToken}}));
}

// The common second half of BindFacebook and BindApple. The reply decides whether the current
// login stays or another account takes its place. In both cases the record is read first, so an
// unreadable reply throws before anything is stored.
ApiTask OrvaneApi::Bind(ApiRequest request) {
    auto sending = SendRequest(std::move(request));
    const ApiResponse reply = co_await sending;
    if (reply.IsError()) co_return reply;
    Self self = RequireRecord<Self>(reply);
    if (self.isNew) {
        // The social account was unknown, so it joins the account that is logged in.
        self.token = TOKEN;
        // Both members were filled at the latest when CreateClient signed this request. Since the
        // pair stays the same, storing the record is enough and memory needs no update.
        self.macKey = MAC_KEY;
        StoreLogin(self);
    } else {
        // The reply describes another login with its own token, so the record and the pair in
        // memory are both replaced.
        AdoptLogin(reply.Body());
    }
    co_return reply;
}

// The reply is a User and not a full login record, so it is patched into the stored Self, which
// keeps its token and key.
ApiTask OrvaneApi::UpdateUserInfo(int64_t uid, ApiParameters parameters) {
    auto sending = SendRequest(fmt::format("/users/{}", uid), PATCH, parameters);
    const ApiResponse reply = co_await sending;
    if (reply.IsError()) co_return reply;
    const User profile = RequireRecord<User>(reply);
    // Read only after the wait, so that the patch goes onto the latest record. If Reset removed it
    // meanwhile, the task fails although the backend has accepted the change.
    std::optional<Self> self = StoredLogin();
    if (!self) throw BackendError("A profile was updated while nobody is logged in");
    self->PatchUser(profile);
    StoreLogin(*self);
    co_return reply;
}

ApiTask OrvaneApi::RegisterPush(const std::string& regId) {
    return SendRequest("/common/push", POST, {{"reg_id", regId}});
}

ApiTask OrvaneApi::DeletePushToken() {
    return SendRequest("/common/push", DELETE);
}

// The token is part of the path and is percent-encoded, since a slash in it would otherwise split
// the path: a/b becomes a%2Fb. The local login is not touched here; Reset does that.
ApiTask OrvaneApi::Logout(const std::string& token) {
    ApiRequest request = CreateRequest("/tokens/" + PercentEncode(token), DELETE);
    // Given unencoded, because the mask derives the encoded form itself.
    request.secretInPath = token;
    return SendRequest(std::move(request));
}

ApiTask OrvaneApi::UploadArchive(const std::string& archive, const std::string& archiveType) {
    return SendRequest("/brenmark/archives", POST, {{"archive_type", archiveType}, {"archive_string", archive}});
}

ApiTask OrvaneApi::FetchArchive(int64_t uid, const std::string& archiveType) {
    return SendRequest(fmt::format("/brenmark/archives/{}", uid), GET, {{"archive_type", archiveType}});
}

// The text goes out unchanged as the JSON body, so it must already be valid JSON.
ApiTask OrvaneApi::UploadProps(const std::string& propsJson) {
    return SendPostJsonRequest("/props", propsJson);
}

ApiTask OrvaneApi::FetchProps() {
    return SendRequest("/props");
}

// The name is repeated for each id, so 7 and 9 yield two uids[] entries. An empty list sends none
// at all.
ApiTask OrvaneApi::FetchProps(const Ids& uids) {
    return SendRequest(CreateRequest("/props/list").AddEach("uids[]", uids));
}

// Zero, the default, or a negative id leaves the parameter out, so the request names no particular
// target.
ApiTask OrvaneApi::FetchAttackUser(int64_t attackedUid) {
    ApiParameters parameters;
    if (attackedUid > 0) parameters.emplace_back("attacked_uid", attackedUid);
    return SendRequest(Social("attack/get_target"), GET, parameters);
}

ApiTask OrvaneApi::UploadClean(const std::string& attackedAreaId) {
    return SendRequest(Social("attack/clear_area"), POST, {{"attacked_area_id", attackedAreaId}});
}

ApiTask OrvaneApi::UploadAttackResult(int64_t attackedUid, const std::string& attackedAreaId, int attackedResult) {
    return SendRequest(
        Social("attack/upload_result"), POST,
        {{"attacked_uid", attackedUid}, {"attacked_result", attackedResult}, {"attacked_area_id", attackedAreaId}});
}

ApiTask OrvaneApi::FetchStealUser() {
    return SendRequest(Social("steal/get_target"));
}

ApiTask OrvaneApi::UploadSteal(int64_t stolenUid, int64_t stolenCoin) {
    return SendRequest(Social("steal/upload_result"), POST, {{"stolen_uid", stolenUid}, {"stolen_coin", stolenCoin}});
}

// The caller gets no task to await. An error reply can be noticed only through
// RequestErrorCallback.
void OrvaneApi::SchedulePush(const std::string& pushContent, int64_t pushAt) {
    SendRequest(Social("schedule_push"), POST, {{"push_content", pushContent}, {"push_at", pushAt}});
}

ApiTask OrvaneApi::NewInvitations(int64_t fromUid) {
    return SendRequest(Social("invitations"), POST, {{"from_uid", fromUid}});
}

ApiTask OrvaneApi::ReceiveInvitations(int rewardSuccessCount) {
    return SendRequest(Social("invitations/receive"), POST, {{"reward_success_count", rewardSuccessCount}});
}

ApiTask OrvaneApi::GetInvitationStatus() {
    return SendRequest(Social("invitations"));
}

ApiTask OrvaneApi::SendFriendRequest(int64_t friendUid, const std::string& channel) {
    return SendRequest("/friendship/requests", POST, {{"friend_uid", friendUid}, {"channel", channel}});
}

ApiTask OrvaneApi::DeleteFriend(int64_t friendUid) {
    return SendRequest(fmt::format("/friendship/{}", friendUid), DELETE);
}

// The id in the path says everything: without parameters this PATCH has no body.
ApiTask OrvaneApi::AcceptNewFriend(int64_t recordId) {
    return SendRequest(fmt::format("/friendship/requests/{}", recordId), PATCH);
}

ApiTask OrvaneApi::DeleteNewFriend(int64_t recordId) {
    return SendRequest(fmt::format("/friendship/new_friends/{}", recordId), DELETE);
}

// The page comes first in the query but last in the signature, where it can be left out.
ApiTask OrvaneApi::GetFriends(int count, int page) {
    return SendRequest("/friendship", GET, {{"page", page}, {"count", count}});
}

ApiTask OrvaneApi::GetFriendsHash() {
    return SendRequest("/friendship/hash");
}

ApiTask OrvaneApi::GetNewFriends(int count, int page) {
    return SendRequest("/friendship/new_friends", GET, {{"page", page}, {"count", count}});
}

ApiTask OrvaneApi::FetchNews(int count, int page) {
    return SendRequest(Social("events"), GET, {{"page", page}, {"count", count}});
}

// As this is a POST, the repeated event_ids[] entries travel in the form body and not in the URL.
ApiTask OrvaneApi::HandleNews(const Ids& ids) {
    return SendRequest(CreateRequest(Social("events/dealt"), POST).AddEach("event_ids[]", ids));
}

ApiTask OrvaneApi::PostComment(const std::string& stage, int64_t stageId, const std::string& commentContent) {
    return SendRequest(Social("comments"), POST,
                       {{"stage", stage}, {"stage_id", stageId}, {"comment_content", commentContent}});
}

ApiTask OrvaneApi::FetchComments(const std::string& stage, int64_t stageId, int count) {
    return SendRequest(Social("comments"), GET, {{"stage", stage}, {"stage_id", stageId}, {"count", count}});
}

ApiTask OrvaneApi::FetchGivings(const std::string& giveType) {
    return SendRequest(Social("givings"), GET, {{"give_type", giveType}});
}

// The lists are sent one after the other, so only the position links a user to a count. Users 7
// and 9 with counts 1 and 2 give to_uids[] 7, 9 and then give_counts[] 1, 2. Both lists should be
// equally long.
ApiTask OrvaneApi::Give(const std::string& giveType, const Ids& toUids, const std::vector<int64_t>& giveCounts) {
    return SendRequest(CreateRequest(Social("givings/give"), POST)
                           .Add("give_type", giveType)
                           .AddEach("to_uids[]", toUids)
                           .AddEach("give_counts[]", giveCounts));
}

ApiTask OrvaneApi::Receive(const std::string& giveType, const Ids& fromUids) {
    return SendRequest(
        CreateRequest(Social("givings/receive"), POST).Add("give_type", giveType).AddEach("from_uids[]", fromUids));
}

ApiTask OrvaneApi::FetchGivingCards() {
    return SendRequest(Social("cards/givings"));
}

// Takes one card, yet sends it under the same list name, give_cards[], that GiveCards uses.
ApiTask OrvaneApi::ObtainGivingCards(int64_t fromUid, const std::string& cardId) {
    return SendRequest(
        CreateRequest(Social("cards/givings/receive"), POST).Add("from_uid", fromUid).Add("give_cards[]", cardId));
}

// Ids and names are matched by position as well, so both lists must be in the same order.
ApiTask OrvaneApi::GiveCards(int64_t toUid, const Texts& cardIds, const Texts& cardNames) {
    return SendRequest(CreateRequest(Social("cards/givings/give"), POST)
                           .Add("to_uid", toUid)
                           .AddEach("give_cards[]", cardIds)
                           .AddEach("give_card_names[]", cardNames));
}

}  // namespace merrodale
