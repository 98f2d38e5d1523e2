#include <fmt/format.h>
#include <openssl/sha.h>

#include "engine/core/strings.h"
#include "engine/storage/durable_file.h"
#include "services/backend_fixture.h"

namespace merrodale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Backend = BackendFixture;

// The server's side of the protocol, which shares no code with the client.

std::string Sha1(const std::string& text) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Decode(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isEscape = text[i] == '%';
        plain += isEscape ? static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)) : text[i];
        if (isEscape) i += 2;
    }
    return plain;
}

struct Seen {
    explicit Seen(const LoopbackServer::Request& request) {
        const auto halves = Split(request.target, '?');
        line = fmt::format("{} {}", request.method, halves[0]);
        for (const std::string_view pair : Split(halves.at(1), '&')) {
            const std::string name = Decode(Split(pair, '=').at(0));
            const std::string value = Decode(Split(pair, '=').at(1));
            if (signature.empty() && name != "token" && name != "timestamp") {
                line += fmt::format(" ?{}={}", name, value);
            } else {
                signature[name] = value;
                signatureNames.push_back(name);
            }
        }
        const bool isForm = request.contentType == "application/x-www-form-urlencoded";
        if (request.body.empty()) return;
        for (const std::string_view pair : Split(isForm ? request.body : std::string_view(), '&')) {
            line += isForm ? ' ' + Decode(pair) : fmt::format(" {} {}", request.contentType, request.body);
        }
    }

    bool IsSignedWith(const std::string& token, const std::string& macKey) {
        return signature["token"] == token &&
               signature["mac"] ==
                   Sha1((token.empty() ? "" : "token=" + token) + "timestamp=" + signature["timestamp"] +
                        "random_str=" + signature["random_str"] + "mac_key=" + macKey);
    }

    // The verb, the path, and the operation's own parameters.
    std::string line;
    std::map<std::string, std::string> signature;
    std::vector<std::string> signatureNames;
};

TEST_F(Backend, DeviceLoginUsesBasicAuthenticationAndOutlastsARestart) {
    LogIn();
    Seen login(server.Requests().back());
    EXPECT_EQ(login.line, "POST /tokens/device");
    EXPECT_EQ(server.Requests().back().authorization, "Basic Y2xpZW50OnBhc3MtU0VDUkVULTM=");
    EXPECT_THAT(login.signatureNames, ElementsAre("timestamp", "random_str", "device_id", "mac", "app_channel",
                                                  "app_vashtel", "app_version", "platform"));
    EXPECT_TRUE(login.IsSignedWith("", Sha1(std::string("client") + kPassword)));
    EXPECT_NEAR(std::stod(login.signature["timestamp"]), driver->session.clock.Now(), 10);
    EXPECT_THAT(login.signature["random_str"], testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    Launch(server.Address());
    EXPECT_EQ(Finish(Users().DeviceLoginInfo())->uid, kUid);
    Finish(Api().FetchProps());
    ASSERT_EQ(server.Requests().size(), 2U);
    Seen later(server.Requests().back());
    EXPECT_EQ(later.signatureNames.front(), "token");
    EXPECT_TRUE(later.IsSignedWith(kToken, kMacKey));
    EXPECT_EQ(later.signature["device_id"], login.signature["device_id"]);
    EXPECT_NE(later.signature["random_str"], login.signature["random_str"]);
}

TEST_F(Backend, EveryOperationSendsItsVerbPathParametersAndSignature) {
    LogIn();
    server.AnswerWith(200, R"({"is_new": true})");
    const auto expect = [&](const ApiTask& operation, const std::string& line) {
        EXPECT_FALSE(Finish(operation).IsError()) << line;
        Seen seen(server.Requests().back());
        EXPECT_EQ(seen.line, ReplaceAll(line, "~", "/brenmark/quorel"));
        EXPECT_TRUE(seen.IsSignedWith(kToken, kMacKey)) << line;
    };
    OrvaneApi& api = Api();
    expect(api.BindFacebook(kUid, "f&b"), "POST /users/9007199254740993/bind_facebook fb_token=f&b");
    expect(api.BindApple(5, "ap"), "POST /users/5/bind_apple apple_token=ap");
    expect(api.UpdateUserInfo(5, {{"z", kUid}, {"a", "b"}}),
           R"(PATCH /users/5 application/json {"z":9007199254740993,"a":"b"})");
    expect(api.UpdateUserInfo(5, {}), "PATCH /users/5");
    expect(api.RegisterPush("r"), "POST /common/push reg_id=r");
    expect(api.DeletePushToken(), "DELETE /common/push");
    expect(api.Logout("../a?b#c"), "DELETE /tokens/..%2Fa%3Fb%23c");
    expect(api.UploadArchive("a=b"), "POST /brenmark/archives archive_type=all archive_string=a=b");
    expect(api.FetchArchive(5, "x"), "GET /brenmark/archives/5 ?archive_type=x");
    expect(api.UploadProps("{ \"a\": 1 }"), "POST /props application/json { \"a\": 1 }");
    expect(api.FetchProps(), "GET /props");
    expect(api.FetchProps({kUid, 2}), "GET /props/list ?uids[]=9007199254740993 ?uids[]=2");
    expect(api.FetchAttackUser(), "GET ~/attack/get_target");
    expect(api.FetchAttackUser(42), "GET ~/attack/get_target ?attacked_uid=42");
    expect(api.UploadClean("c"), "POST ~/attack/clear_area attacked_area_id=c");
    expect(api.UploadSteal(1, 2), "POST ~/steal/upload_result stolen_uid=1 stolen_coin=2");
    expect(api.NewInvitations(1), "POST ~/invitations from_uid=1");
    expect(api.ReceiveInvitations(3), "POST ~/invitations/receive reward_success_count=3");
    expect(api.GetInvitationStatus(), "GET ~/invitations");
    expect(api.SendFriendRequest(1, "c"), "POST /friendship/requests friend_uid=1 channel=c");
    expect(api.DeleteFriend(1), "DELETE /friendship/1");
    expect(api.AcceptNewFriend(2), "PATCH /friendship/requests/2");
    expect(api.DeleteNewFriend(3), "DELETE /friendship/new_friends/3");
    expect(api.GetFriends(20), "GET /friendship ?page=1 ?count=20");
    expect(api.GetFriendsHash(), "GET /friendship/hash");
    expect(api.GetNewFriends(20, 2), "GET /friendship/new_friends ?page=2 ?count=20");
    expect(api.FetchStealUser(), "GET ~/steal/get_target");
    expect(api.FetchNews(9), "GET ~/events ?page=1 ?count=9");
    expect(api.UploadAttackResult(1, "a", 2),
           "POST ~/attack/upload_result attacked_uid=1 attacked_result=2 attacked_area_id=a");
    expect(api.PostComment("s", 1, "好"), "POST ~/comments stage=s stage_id=1 comment_content=好");
    expect(api.FetchComments("s", 1), "GET ~/comments ?stage=s ?stage_id=1 ?count=100");
    expect(api.HandleNews({4, 4}), "POST ~/events/dealt event_ids[]=4 event_ids[]=4");
    expect(api.FetchGivings("coin"), "GET ~/givings ?give_type=coin");
    expect(api.FetchGivingCards(), "GET ~/cards/givings");
    expect(api.ObtainGivingCards(1, "c"), "POST ~/cards/givings/receive from_uid=1 give_cards[]=c");
    expect(api.Give("coin", {7, 9}, {1, 2}),
           "POST ~/givings/give give_type=coin to_uids[]=7 to_uids[]=9 give_counts[]=1 give_counts[]=2");
    expect(api.GiveCards(1, {"a"}, {"A"}), "POST ~/cards/givings/give to_uid=1 give_cards[]=a give_card_names[]=A");
    expect(api.Receive("coin", {3}), "POST ~/givings/receive give_type=coin from_uids[]=3");

    api.SchedulePush("hi", 12);
    driver->Run("wait 1");
    EXPECT_EQ(Seen(server.Requests().back()).line, "POST /brenmark/quorel/schedule_push push_content=hi push_at=12");
}

TEST_F(Backend, EveryKindOfFailureIsOneErrorRecordAndKeepsTheLogin) {
    LogIn();
    const struct {
        int status;
        std::string body;
        int code;
        std::string message;
    } cases[] = {
        {404, "", 404, ""},
        {502, "<html>\xff", 502, ""},
        {200, R"({"errcode":1004,"errmsg":"no","error_trace":null,"request":"/r","request_params":""})", 1004, "no"},
        {500, "errcode errmsg error_trace request_params", 500, ""},
    };
    for (const auto& failure : cases) {
        server.AnswerWith(failure.status, failure.body);
        errors.clear();
        EXPECT_TRUE(Finish(Api().DeviceLogin()).IsError());
        ASSERT_EQ(errors.size(), 1U) << failure.body;
        EXPECT_EQ(errors[0].ErrorCode, failure.code);
        EXPECT_EQ(errors[0].Errmsg, failure.message);
    }
    for (const char* garbage : {"", "<html>", "[1]", "null"}) {
        server.AnswerWith(200, garbage);
        EXPECT_THROW(Finish(Api().DeviceLogin()), BackendError) << garbage;
        EXPECT_THROW(Finish(Api().BindApple(1, "a")), BackendError) << garbage;
    }
    EXPECT_EQ(Users().SelfInfo()->token, kToken);

    for (const auto& [address, message] : {std::pair(kRefusingAddress, "connect"), {"", "No backend address"}}) {
        Launch(address);
        errors.clear();
        EXPECT_EQ(Finish(Api().FetchProps()).Status(), 0);
        EXPECT_THAT(errors.at(0).Errmsg, HasSubstr(message));
    }
}

TEST_F(Backend, ABackendThatNeverAnswersTimesOut) {
    LogIn();
    server.Handle([](const LoopbackServer::Request&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        return LoopbackServer::Reply{};
    });
    Api().timeoutSeconds = 0.05;
    EXPECT_EQ(Finish(Api().FetchProps()).Status(), 0);
    EXPECT_THAT(errors.at(0).Errmsg, HasSubstr("timed out"));
}

TEST_F(Backend, NothingIsSentWhileNobodyIsLoggedIn) {
    EXPECT_THROW(Finish(Api().FetchProps()), BackendError);
    EXPECT_THROW(Finish(Users().Logout()), BackendError);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Backend, BindsAndUpdatesKeepTheLoginRecordTrue) {
    LogIn();
    server.AnswerWith(200, R"({"uid": 1, "is_new": true, "facebook_id": "f", "token": "ignored"})");
    Finish(Api().BindFacebook(1, "x"));
    EXPECT_EQ(Users().SelfInfo()->token, kToken);
    EXPECT_EQ(Users().SelfInfo()->facebookId, "f");

    server.AnswerWith(200, R"({"uid": 2, "is_new": false, "token": "other", "mac_key": "key"})");
    Finish(Api().BindApple(1, "x"));
    server.AnswerWith(200, R"({"uid": 3, "username": "bo"})");
    Finish(Api().UpdateUserInfo(2, {{"username", "bo"}}));
    EXPECT_TRUE(Seen(server.Requests().back()).IsSignedWith("other", "key"));
    const Self self = Users().SelfInfo().value();
    EXPECT_EQ(std::tie(self.uid, self.username, self.token), std::tuple(2, "bo", "other"));
}

TEST_F(Backend, LogoutGoesThroughWhateverTheBackendSays) {
    server.AnswerWith(200, R"({"token": "t0k", "mac_key": "k3y", "facebook_id": "f", "apple_id": "a"})");
    Finish(Api().DeviceLogin());
    server.AnswerWith(500, "");
    Finish(Users().Logout());
    EXPECT_FALSE(Users().SelfInfo());
    EXPECT_THAT(driver->Run("events").Dump(), HasSubstr(R"("gameAuthLogout","args":["facebook"])"));

    Finish(Api().FetchProps());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 4U);
    EXPECT_EQ(Seen(requests[1]).line, "DELETE /common/push");
    EXPECT_EQ(Seen(requests[2]).line, "DELETE /tokens/t0k");
    EXPECT_NE(Seen(requests[3]).signature["device_id"], Seen(requests[0]).signature["device_id"]);

    Api().Reset();
    EXPECT_THROW(Finish(Api().FetchProps()), BackendError);
}

TEST_F(Backend, NoCredentialShowsAnywhere) {
    LogIn();
    const auto echo = [](const LoopbackServer::Request& request) {
        const std::string all = request.target + ' ' + Decode(request.target) + request.body + request.authorization;
        const Json record = ToJson(ErrorData{1001, all, fmt::format("{} {}", kMacKey, kPassword),
                                             R"({"token": "new \"SECRET", "mac_key":"SECRET"})", all});
        return LoopbackServer::Reply{200, record.Dump()};
    };
    const auto tryAll = [&] {
        Finish(Api().BindFacebook(1, "fb/SECRET"));
        Finish(Api().BindApple(1, "apple SECRET"));
        Finish(Api().Logout("old/SECRET"));
        Finish(Api().DeviceLogin());
    };
    server.Handle(echo);
    tryAll();
    server.AnswerWith(403, "");
    tryAll();
    server.AnswerWith(200, R"({"inner": "{\"token\":\"a SECRET\"}", "url": "x?token=SECRET", "token": "cut SECRET)");
    Finish(Api().FetchProps());
    driver->Run("wait 1");

    ASSERT_EQ(errors.size(), 8U);
    ASSERT_FALSE(webhook.Requests().empty());
    EXPECT_EQ(errors[6].Request, "/tokens/***");
    std::string everything = log + driver->Run("events").Dump() + webhook.Requests()[0].body +
                             ReadFileIfPresent(folder.Path() / "preferences.json").value();
    for (const ErrorData& error : errors) {
        everything += error.ToString();
    }
    EXPECT_THAT(everything, HasSubstr("CreateRequest Add Param fb_token ***"));
    for (const std::string_view line : Split(everything, '\n')) {
        EXPECT_THAT(std::string(line), Not(testing::ContainsRegex("SECRET|Y2xpZW50")));
    }
}

TEST_F(Backend, TheCoinCountNeverLeavesItsRange) {
    std::vector<int> counts;
    Users().coinChanged.Subscribe(Users(), [&](int count) { counts.push_back(count); });
    Users().AddCoin(-5);
    Users().AddCoin(10);
    EXPECT_FALSE(Users().ConsumeCoin(11));
    EXPECT_TRUE(Users().ConsumeCoin(0));
    EXPECT_TRUE(Users().ConsumeCoin(9));
    Users().AddCoin(INT_MAX);
    EXPECT_THAT(counts, ElementsAre(10, 1, INT_MAX));

    Users().ChangeGameSettings(0);
    EXPECT_FALSE(Users().IsMusicOn());
    EXPECT_TRUE(Users().IsSoundOn());
}

}  // namespace
}  // namespace merrodale
