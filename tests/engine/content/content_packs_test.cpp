/*
 * Publishes a small game folder as a slim copy plus one bundle, then fetches that bundle from a
 * loopback server and installs it. Launch plays the part of a program start: it rebuilds the asset
 * library and the packs over the same data folder, so what was installed earlier must be found
 * again. Size and Download each drive a request to its end, by the scheduler and by the HTTP
 * client in turn.
 */
#include "engine/content/content_packs.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/content/asset_library.h"
#include "engine/content/pack_bundle.h"
#include "engine/core/scheduler.h"
#include "engine/net/curl_http.h"
#include "engine/net/digest.h"
#include "engine/storage/durable_file.h"
#include "engine/storage/temporary_folder.h"
#include "support/loopback_server.h"

namespace merrodale {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class ContentPacksTest : public testing::Test {
protected:
    ContentPacksTest() {
        fs::create_directories(At("full/worlds"));
        // The pattern takes town.json and not home.json. Each stream is a temporary that closes at
        // the end of its statement, so the files are complete before PublishPacks reads them.
        std::ofstream(At("full/packs.json")) << R"([{"key": "Town", "files": ["worlds/town*"]}])";
        std::ofstream(At("full/worlds/town.json")) << "the town";
        std::ofstream(At("full/worlds/home.json")) << "home";
        PublishPacks(At("full"), At("slim"), At("bundles"));
        // One pack is declared, so the first entry is its bundle; with more, the order of a
        // directory_iterator is unspecified.
        bundle = ReadFileIfPresent(fs::directory_iterator(At("bundles"))->path()).value();
        Launch("slim");
    }

    fs::path At(const std::string& name) const { return folder.Path() / name; }

    void Launch(const std::string& assetsFolder) {
        // The packs were built on the library, so they have to go before emplace replaces it.
        packs.reset();
        assets.emplace(At(assetsFolder));
        packs.emplace(scheduler, *assets, http, At("data"), server.Address());
    }

    int64_t Size() {
        const Task<int64_t> size = packs->GetDownloadSize("Town");
        // One turn of the scheduler has to be enough for the answer, and HTTP is not pumped, so
        // the size must be known without the network.
        scheduler.BeginFrame(0.1f);
        scheduler.RunDueTimers();
        return size.GetResult();
    }

    std::shared_ptr<const PackDownload> Download() {
        auto download = packs->Download("Town");
        http.Pump(std::chrono::seconds(20));
        EXPECT_TRUE(download->Done().IsDone());
        return download;
    }

    // Declared first and so destroyed last, after the members that work with files inside it.
    TemporaryFolder folder;
    std::string bundle;
    LoopbackServer server;
    Scheduler scheduler;
    CurlHttp http;
    std::optional<AssetLibrary> assets;
    std::optional<ContentPacks> packs;
};

TEST_F(ContentPacksTest, AShippedPackCostsNoRequest) {
    Launch("full");
    EXPECT_EQ(Size(), 0);
    EXPECT_TRUE(Download()->Succeeded());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ContentPacksTest, AnAbsentPackIsFetchedOnceAndStaysForTheNextRun) {
    server.AnswerWith(200, bundle);
    EXPECT_FALSE(assets->Exists("worlds/town.json"));
    EXPECT_EQ(Size(), std::ssize(bundle));

    const auto first = packs->Download("Town");
    // Asking again while the first download is still under way gives the same object, which is why
    // the server sees a single request in the end.
    EXPECT_EQ(Download(), first);
    EXPECT_TRUE(first->Succeeded());
    EXPECT_EQ(first->Fraction(), 1);
    EXPECT_EQ(assets->ReadText("worlds/town.json"), "the town");

    Launch("slim");
    EXPECT_EQ(Size(), 0);
    EXPECT_EQ(assets->ReadText("worlds/town.json"), "the town");
    ASSERT_EQ(server.Requests().size(), 1U);
    EXPECT_EQ(server.Requests()[0].target, "/" + Sha256Hex(bundle) + ".pack");
}

TEST_F(ContentPacksTest, AFailedTryLeavesNothingAndTheNextMaySucceed) {
    std::string forged = bundle;
    // Changes one letter and keeps the length, so only the digest can tell the difference.
    forged[forged.find("the town")] = 'T';
    server.AnswerWith(200, forged);
    EXPECT_THAT(Download()->Error(), HasSubstr("SHA-256"));
    server.AnswerWith(404, "");
    EXPECT_THAT(Download()->Error(), HasSubstr("404"));

    server.AnswerWith(200, bundle);
    // A plain file now has the folder's name, so writing fails although the bundle itself is
    // right. The failure is not remembered: with the file removed, the same object succeeds.
    std::ofstream(At("data")) << "a file where the folder should be";
    EXPECT_THAT(Download()->Error(), HasSubstr("Unable to write data"));
    EXPECT_FALSE(assets->Exists("worlds/town.json"));
    EXPECT_GT(Size(), 0);

    fs::remove(At("data"));
    EXPECT_TRUE(Download()->Succeeded());
}

TEST_F(ContentPacksTest, ALinkInPlaceOfThePacksFolderIsKeptAsideAndNeverWrittenThrough) {
    fs::create_directories(At("outside"));
    fs::create_directories(At("data"));
    fs::create_directory_symlink(At("outside"), At("data/packs"));
    // The constructor launched before the link existed, so a second start is needed to meet it.
    // The link is renamed, still pointing to the outside folder, and a real folder takes its
    // place.
    Launch("slim");
    server.AnswerWith(200, bundle);
    EXPECT_TRUE(Download()->Succeeded());
    EXPECT_EQ(assets->ReadText("worlds/town.json"), "the town");
    EXPECT_TRUE(fs::is_empty(At("outside")));
    EXPECT_EQ(fs::read_symlink(At("data/packs.damaged-1")), At("outside"));
}

TEST_F(ContentPacksTest, ABundleCannotPlaceFilesOutsideItsPack) {
    // The first name matches the pattern but climbs one level above the pack, the second lies
    // outside the pattern and the third is absolute.
    for (const std::string file : {"worlds/town/../../../evil", "tables/prices.json", "/tmp/evil"}) {
        const std::string evil = Json(Json::Object{{file, "x"}}).Dump();
        // The digest is taken from this very text, so the refusal must come from the file name.
        const Pack pack{.files = {"worlds/town*"}, .sha256 = Sha256Hex(evil)};
        EXPECT_THROW(InstallBundle(pack, evil, At("data/pack")), std::runtime_error) << file;
    }
    EXPECT_FALSE(fs::exists(At("data")));
}

}  // namespace
}  // namespace merrodale
