/*
 * Checks the text that goes to the chat webhook, and when an error in the log leads to a post. One
 * test sends a real request to a loopback server and compares the whole body. The others put in an
 * Http that only counts, so they need no network and look at the number of posts.
 */
#include <gmock/gmock.h>

#include "engine/net/curl_http.h"
#include "engine/platform/simulated_platform.h"
#include "infrastructure/reports/exception_record.h"
#include "infrastructure/reports/feishu_manager.h"
#include "support/engine_fixture.h"
#include "support/loopback_server.h"

namespace merrodale {
namespace {

struct CountingHttp : Http {
    // This is a plain function and no coroutine, so the count goes up at the call itself, whether
    // or not the task is awaited.
    Task<HttpResponse> Send(HttpRequest) override {
        ++posts;
        return {};
    }
    int posts = 0;
};

class Reports : public EngineFixture {
protected:
    SimulatedPlatform platform;
    CountingHttp http;
    FeishuManager feishu{http, platform, "https://chat.invalid/hook"};
};

TEST_F(Reports, TheWebhookGetsTheExactBody) {
    LoopbackServer chat;
    CurlHttp realHttp;
    platform.device = {true, true, "NZ", "Pebble 3", "Mine", "Handheld", 4096, "Adreno 506", 512};
    FeishuManager(realHttp, platform, chat.Address() + "/hook").SendFeishuExceptionMessage("It \"broke\"", "here");
    // Pumps until the server has the request; 500 rounds of 20 ms give up after about ten seconds
    // instead of hanging.
    for (int tries = 0; tries < 500 && chat.Requests().empty(); ++tries)
        realHttp.Pump(std::chrono::milliseconds(20));

    ASSERT_EQ(chat.Requests().size(), 1u);
    const LoopbackServer::Request post = chat.Requests()[0];
    EXPECT_EQ(post.method + " " + post.target + " " + post.contentType, "POST /hook application/json");
    EXPECT_EQ(post.body, R"({"msg_type":"text","content":{"text":"平台: Android\n版本: )" +
                             std::string(build_info::Version()) +
                             R"(\n国家: NZ\nDevice model: Pebble 3\nDevice name: Mine\nDevice type: Handheld\n)"
                             R"(Memory size: 4096\nGraphics device name: Adreno 506\nGraphics memory size:512\n)"
                             R"(输出: It \"broke\"\n堆栈: here"}})");
}

TEST_F(Reports, NothingIsPostedWithoutAnAddressNorFromADesktopsLog) {
    FeishuManager(http, platform, "").SendFeishuNormalMessage("unheard");
    scene.Add<ExceptionRecord>(feishu, platform);
    LogError("on a desktop");
    errors.Take();
    EXPECT_EQ(http.posts, 0);
}

TEST_F(Reports, APhoneReportsOneLoggedErrorAMinute) {
    platform.device.isMobile = true;
    scene.Add<ExceptionRecord>(feishu, platform);
    LogWarning("only a warning");
    EXPECT_EQ(http.posts, 0);
    // The pauses add up: the errors at 0 s and 59 s make one post between them, and the one at 61
    // s makes the second.
    for (const auto& [pause, posts] : {std::pair{0.0f, 1}, {59.0f, 1}, {2.0f, 2}}) {
        RunFor(pause);
        LogError("broke");
        EXPECT_EQ(http.posts, posts);
    }
    errors.Take();
}

}  // namespace
}  // namespace merrodale
