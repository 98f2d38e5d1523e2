/*
 * Plays the game against two local servers, one for content packs and one that receives error
 * reports, to see how it copes when a world has to be downloaded. The fixture publishes the packs
 * and writes the settings and the save; each test then sets the content server's answer before it
 * builds the driver. The tests begin with a server that fails, look for the retry notice, and then
 * let the server deliver and confirm the notice.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/content/pack_bundle.h"
#include "engine/core/build_info.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/durable_file.h"
#include "playtest/driver.h"
#include "playtest/screen_query.h"
#include "progression/rebuild/rebuild_factory_so.h"
#include "scenes/game.h"
#include "support/loopback_server.h"

namespace merrodale {
namespace {

namespace fs = std::filesystem;

/// A release without its content packs, a server that has them, and a player whose factory is in one of them.
class Downloads : public testing::Test {
protected:
    // The body runs after all members are built, so both servers already have an address to put
    // into the settings. The saved level 6 decides which world the start asks for,
    // SceneGameWorld_6.
    Downloads() {
        PublishPacks(build_info::ProjectRoot() / "assets", folder.Path() / "slim", folder.Path() / "bundles");
        fs::create_directory(data);
        const Json settings = Json::Object{{"contentAddress", content.Address()}, {"webhookAddress", chat.Address()}};
        StagedFile(data / "settings.json", settings.Dump()).Commit();
        StagedFile(data / "MERRODALE", R"({"GAME_DATA": {"RebuildLevel": 6}})").Commit();
    }

    /// Each reply takes a while, so that the progress panel can be seen.
    void ServeBundles(std::chrono::milliseconds delay = {}) {
        // Only the last part of the request target picks the file, so the folders in the address
        // do not matter. The path is captured by value because the handler outlives this call.
        content.Handle([bundles = folder.Path() / "bundles", delay](const LoopbackServer::Request& request) {
            std::this_thread::sleep_for(delay);
            return LoopbackServer::Reply{200, *ReadFileIfPresent(bundles / fs::path(request.target).filename())};
        });
    }

    TemporaryFolder folder;
    // Must stay below folder: members are initialised in the order of their declaration, and this
    // path is made from the other.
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
    // An ASSERT, because the next check reads the first element and would run past the end of an
    // empty list.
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
    // Without this bound, the equality after the restart would also hold if the background
    // download had never run.
    EXPECT_GT(requestsMade, 5u);
    driver.Run("restart \n until started \n wait 30");
    EXPECT_EQ(content.Requests().size(), requestsMade);
}

TEST_F(Downloads, TheRetryNoticeTakesATapWhileItPopsIn) {
    content.AnswerWith(503, "");
    playtest::Driver driver({.dataFolder = data, .assets = folder.Path() / "slim"});
    Game& game = driver.session.GetGame();
    // Steps one frame at a time and stops at the first frame that shows the text, so that the tap
    // comes as early as possible. The limit of 600 frames keeps a notice that never appears from
    // hanging the test.
    for (int frame = 0; frame < 600 && !playtest::ShowsText(game, "Try again"); ++frame) {
        driver.session.Step();
    }
    ASSERT_TRUE(playtest::IsInputFree(game));
    ServeBundles();
    driver.Run(R"(tap Confirm
                  until started 10)");
}

TEST_F(Downloads, ARebuildIntoAMissingWorldShowsItsProgressAndWaitsOutAFailure) {
    // Replaces the save from the fixture. Level 4 gets started even though the content server
    // answers 503, so the first world that has to be fetched is the one for level 5. The large
    // balances are there for OnStartRebuild, which has to accept at once.
    StagedFile(data / "MERRODALE", R"({"GAME_DATA": {"RebuildLevel": 4}, "COIN_BALANCE": {"Amount": 1e30},
                                      "BUILDING_CARD_BALANCE": {"Amount": 1e6}})")
        .Commit();
    content.AnswerWith(503, "");
    playtest::Driver driver({.dataFolder = data, .assets = folder.Path() / "slim"});
    driver.Run("until started \n skip-tutorial \n wait 3");
    Game& game = driver.session.GetGame();
    // Counted just before the rebuild, so that reports sent during the start cannot pass for the
    // one expected from the failed download.
    const std::size_t reportsBefore = chat.Requests().size();

    // The old factory is gone before the new one is fetched, so only the persistent scene can ask for a retry.
    ASSERT_TRUE(game.GetRules().Get<RebuildFactorySo>().OnStartRebuild());
    driver.Run(R"(until text "Check your connection")");
    EXPECT_EQ(game.GetEngine().Scenes().FindScene("SceneGameWorld_4"), nullptr);
    EXPECT_GT(chat.Requests().size(), reportsBefore);

    ServeBundles(std::chrono::milliseconds(400));
    driver.Run("tap Confirm");
    bool showedProgress = false;
    // The panel is gone once the download ends, so each frame is looked at and a single sighting
    // is enough. The loop ends early when the new world is there.
    for (int frame = 0; frame < 120 && !game.GetEngine().Scenes().FindScene("SceneGameWorld_5"); ++frame) {
        driver.session.Step();
        showedProgress = showedProgress || playtest::ShowsText(game, " Bytes/");
    }
    EXPECT_TRUE(showedProgress);
    driver.Run(R"(wait 10
                  expect no-text "Downloading"
                  expect no-text "Check your connection"
                  expect GAME_DATA/RebuildLevel == 5)");
    EXPECT_NE(game.GetEngine().Scenes().FindScene("SceneGameWorld_5"), nullptr);
}

}  // namespace
}  // namespace merrodale
