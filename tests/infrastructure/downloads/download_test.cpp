#include <gmock/gmock.h>

#include "engine/content/pack_bundle.h"
#include "engine/core/build_info.h"
#include "engine/storage/durable_file.h"
#include "playtest/driver.h"
#include "support/loopback_server.h"

namespace merrodale {
namespace {

namespace fs = std::filesystem;

/// A release without its content packs, a server that has them, and a player whose factory is in one of them.
class Downloads : public testing::Test {
protected:
    Downloads() {
        PublishPacks(build_info::ProjectRoot() / "assets", folder.Path() / "slim", folder.Path() / "bundles");
        fs::create_directory(data);
        const Json settings = Json::Object{{"contentAddress", content.Address()}, {"webhookAddress", chat.Address()}};
        StagedFile(data / "settings.json", settings.Dump()).Commit();
        StagedFile(data / "MERRODALE", R"({"GAME_DATA": {"RebuildLevel": 6}})").Commit();
    }

    void ServeBundles() {
        content.Handle([bundles = folder.Path() / "bundles"](const LoopbackServer::Request& request) {
            return LoopbackServer::Reply{200, *ReadFileIfPresent(bundles / fs::path(request.target).filename())};
        });
    }

    TemporaryFolder folder;
    fs::path data = folder.Path() / "data";
    LoopbackServer content;
    LoopbackServer chat;
};

TEST_F(Downloads, AMissingWorldHoldsTheStartUpUntilARetrySucceeds) {
    content.AnswerWith(503, "");
    playtest::Driver driver({.dataFolder = data, .assets = folder.Path() / "slim"});
    driver.Run(R"(until text "Check your connection"
                  wait 1
                  expect text "Try again")");
    ASSERT_EQ(chat.Requests().size(), 1u);
    EXPECT_THAT(chat.Requests()[0].body,
                testing::HasSubstr("[网络错误] [ContentPacks] Download Error:SceneGameWorld_6:"));

    ServeBundles();
    driver.Run(R"(tap Confirm
                  until started
                  expect no-text "Downloading"
                  wait 30)");

    // By now the background download has fetched every other pack, so a later start asks for nothing.
    const std::size_t requestsMade = content.Requests().size();
    EXPECT_GT(requestsMade, 5u);
    driver.Run("restart \n until started \n wait 30");
    EXPECT_EQ(content.Requests().size(), requestsMade);
}

}  // namespace
}  // namespace merrodale
