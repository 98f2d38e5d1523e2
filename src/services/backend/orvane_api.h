#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "services/backend/api_response.h"
#include "services/backend/backend_settings.h"
#include "services/backend/user.h"

namespace merrodale {

class Clock;
class OrvaneSystem;
class Platform;
class Preferences;

/// A request could not be made, or a reply that had to be stored could not be read. Its text holds no credential.
class BackendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ApiTask = Task<ApiResponse>;

/// The client of the account and social backend, which the game itself can do without. Every request is signed afresh
/// and sent once. Whatever goes wrong on the way or at the backend, an unset address included, is still a reply: it
/// says so in `IsError` and is raised as OrvaneSystem's `RequestErrorCallback`. A task fails, with BackendError, only
/// when nobody is logged in or when a reply that was to become the login record is unreadable.
class OrvaneApi : public Owner {
public:
    using Ids = std::vector<int64_t>;
    using Texts = std::vector<std::string>;

    OrvaneApi(Scheduler& scheduler, Http& http, Preferences& preferences, const Clock& clock, const Platform& platform,
              const OrvaneSystem& system, const BackendSettings& settings, bool isDebugBuild);

    ApiClient CreateClient(bool useBasicAuth = false);
    static ApiRequest CreateRequest(std::string uri, HttpVerb httpMethod = HttpVerb::GET,
                                    const ApiParameters& parameters = {});
    ApiTask SendRequest(std::string uri, HttpVerb httpMethod = HttpVerb::GET, const ApiParameters& parameters = {},
                        bool useBasicAuth = false);
    ApiTask SendRequest(ApiRequest request, bool useBasicAuth = false);
    ApiTask SendPostJsonRequest(std::string uri, std::string jsonString);

    /// Nothing while nobody is logged in.
    std::optional<Self> StoredLogin() const;
    /// Why a request signed this way cannot be sent now (an unset setting, or nobody logged in for one signed with the
    /// login token); empty when it can. A screen asks before it sends, so that it can say why nothing happens.
    std::string Unready(bool useBasicAuth) const;
    void InitializeTokenAndMacKey(const std::string& deviceInfo);
    /// Forgets the login and the device id. Only this empties the token in memory; a logout does not.
    void Reset();

    // The account. The first four keep the login record up to date.
    ApiTask DeviceLogin();
    ApiTask BindFacebook(int64_t uid, const std::string& accessToken);
    ApiTask BindApple(int64_t uid, const std::string& appleToken);
    ApiTask UpdateUserInfo(int64_t uid, ApiParameters parameters);
    ApiTask Logout(const std::string& token);

    // Push notices.
    ApiTask RegisterPush(const std::string& regId);
    ApiTask DeletePushToken();
    void SchedulePush(const std::string& pushContent, int64_t pushAt);

    // Stored data.
    ApiTask UploadArchive(const std::string& archive, const std::string& archiveType = "all");
    ApiTask FetchArchive(int64_t uid, const std::string& archiveType = "all");
    ApiTask UploadProps(const std::string& propsJson);
    ApiTask FetchProps();
    ApiTask FetchProps(const Ids& uids);

    // Raids.
    ApiTask FetchAttackUser(int64_t attackedUid = 0);
    ApiTask UploadClean(const std::string& attackedAreaId);
    ApiTask UploadAttackResult(int64_t attackedUid, const std::string& attackedAreaId, int attackedResult);
    ApiTask FetchStealUser();
    ApiTask UploadSteal(int64_t stolenUid, int64_t stolenCoin);

    // Invitations and friends.
    ApiTask NewInvitations(int64_t fromUid);
    ApiTask ReceiveInvitations(int rewardSuccessCount);
    ApiTask GetInvitationStatus();
    ApiTask SendFriendRequest(int64_t friendUid, const std::string& channel);
    ApiTask DeleteFriend(int64_t friendUid);
    ApiTask AcceptNewFriend(int64_t recordId);
    ApiTask DeleteNewFriend(int64_t recordId);
    ApiTask GetFriends(int count, int page = 1);
    ApiTask GetFriendsHash();
    ApiTask GetNewFriends(int count, int page = 1);

    // News and comments.
    ApiTask FetchNews(int count, int page = 1);
    ApiTask HandleNews(const Ids& ids);
    ApiTask PostComment(const std::string& stage, int64_t stageId, const std::string& commentContent);
    ApiTask FetchComments(const std::string& stage, int64_t stageId, int count = 100);

    // Gifts.
    ApiTask FetchGivings(const std::string& giveType);
    ApiTask Give(const std::string& giveType, const Ids& toUids, const std::vector<int64_t>& giveCounts);
    ApiTask Receive(const std::string& giveType, const Ids& fromUids);
    ApiTask FetchGivingCards();
    ApiTask ObtainGivingCards(int64_t fromUid, const std::string& cardId);
    ApiTask GiveCards(int64_t toUid, const Texts& cardIds, const Texts& cardNames);

    double timeoutSeconds = 30;

private:
    static ApiRequest CreatePostJsonRequest(std::string uri, std::string jsonString);
    /// The pair of this kind of build.
    BasicAuth BASIC_AUTH() const { return {environment.user, environment.password}; }
    CredentialMask KnownCredentials() const;
    std::string CreateBaseUrl() const;
    /// The setting without which no request can be sent; empty when all are set.
    std::string MissingSetting(bool useBasicAuth) const;
    ApiResponse ResponsePostProcessing(ApiResponse reply) const;

    ApiTask Bind(ApiRequest request);
    /// Makes the account that a reply describes the one logged in.
    void AdoptLogin(const std::string& body);
    void StoreLogin(const Self& self);

    Http& http;
    Preferences& preferences;
    const Clock& clock;
    const Platform& platform;
    const OrvaneSystem& system;
    BackendSettings::Environment environment;
    std::string TOKEN;
    std::string MAC_KEY;
};

}  // namespace merrodale
