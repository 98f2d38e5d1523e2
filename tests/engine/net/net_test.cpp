/*
 * Sends real HTTP requests to a server on this machine and checks digests and form encoding
 * against known results. Exchange carries one request through, and a failure in transport comes
 * back as a response with an error text, not as an exception.
 */
#include <gtest/gtest.h>

#include "engine/net/curl_http.h"
#include "engine/net/digest.h"
#include "support/loopback_server.h"

namespace merrodale {
namespace {

using namespace std::chrono_literals;

HttpResponse Exchange(HttpRequest request) {
    CurlHttp http;
    const Task<HttpResponse> answer = http.Send(std::move(request));
    // Even a request that is bound to fail is answered only while the client is pumped, never
    // within Send.
    EXPECT_FALSE(answer.IsDone());
    http.Pump(20s);
    return answer.GetResult();
}

TEST(Net, DigestsAndEncodingMatchTheStandards) {
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // A space becomes %20 and not a plus sign, é is encoded as its two UTF-8 bytes, and a repeated
    // key keeps its place.
    EXPECT_EQ(FormEncode({{"a[]", "x y&/é"}, {"a[]", "-._~"}}), "a%5B%5D=x%20y%26%2F%C3%A9&a%5B%5D=-._~");
}

TEST(Net, CarriesTheRequestAndTheReplyWhateverTheStatus) {
    LoopbackServer server;
    server.AnswerWith(418, "teapot");
    const HttpResponse reply = Exchange({.method = "PATCH",
                                         .url = JoinUrl(server.Address() + "/", "/pot?lid=1"),
                                         .headers = {{"Content-Type", "text/plain"}},
                                         .body = std::string("a\0b", 3),
                                         .basicAuth = BasicAuth{"user", "word"}});
    EXPECT_EQ(reply.status, 418);
    EXPECT_EQ(reply.body, "teapot");
    EXPECT_FALSE(reply.IsSuccess());
    const LoopbackServer::Request seen = server.Requests().at(0);
    EXPECT_EQ(seen.method + seen.target + seen.contentType, "PATCH/pot?lid=1text/plain");
    EXPECT_EQ(seen.authorization, "Basic dXNlcjp3b3Jk");
    EXPECT_EQ(seen.body, std::string("a\0b", 3));
}

TEST(Net, TransportFailuresAreAnswers) {
    LoopbackServer server;
    server.Handle([](const LoopbackServer::Request& request) {
        if (request.target == "/slow") std::this_thread::sleep_for(300ms);
        return LoopbackServer::Reply{200, "0123456789"};
    });
    // Along with a refused connection, a scheme other than HTTP and an empty address, there is a
    // reply that takes 300 ms against a limit of 50, and one of ten bytes where nine are allowed.
    const HttpRequest failing[] = {
        {.url = kRefusingAddress},
        {.url = "file:///etc/passwd"},
        {.url = ""},
        {.url = server.Address() + "/slow", .timeoutSeconds = 0.05},
        {.url = server.Address(), .maxReplyBytes = 9},
    };
    for (const HttpRequest& request : failing) {
        const HttpResponse reply = Exchange(request);
        EXPECT_FALSE(reply.IsSuccess()) << request.url;
        EXPECT_NE(reply.error, "") << request.url;
    }
}

}  // namespace
}  // namespace merrodale
