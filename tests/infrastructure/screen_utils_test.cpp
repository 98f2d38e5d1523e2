/*
 * Requests three captures in one go and lets the engine run two steps before looking at the
 * results. Each file that was written reaches the callback as a path, and a capture that could not
 * be written leaves an error instead. The saved picture is then loaded again to check its size.
 */
#include "infrastructure/helpers/screen_utils.h"

#include <SDL_image.h>

#include "engine/storage/temporary_folder.h"
#include "support/engine_fixture.h"

namespace merrodale {
namespace {

using ScreenUtilsTest = EngineFixture;

TEST_F(ScreenUtilsTest, SavesThePartOnScreenAndReportsOnlyAFileThatWasWritten) {
    const TemporaryFolder folder;
    const TemporaryFolder outside;
    // A link that leads out of the folder is replaced, and never written through.
    std::filesystem::create_symlink(outside.Path() / "taken.png", folder.Path() / "linked.png");
    ScreenUtils utils(engine, folder.Path());
    std::vector<std::filesystem::path> files;
    const auto keep = [&](const std::filesystem::path& file) { files.push_back(file); };

    utils.ScreenCapture({{500, 10}, {100, 30}}, keep);
    utils.ScreenCapture({{0, 0}, {8, 8}}, keep, folder.Path() / "missing/shot.png");
    utils.ScreenCapture({{0, 0}, {8, 8}}, keep, folder.Path() / "linked.png");
    Step(2);

    EXPECT_EQ(errors.Take().size(), 1u);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(outside.Path() / "taken.png"));
    // symlink_status does not follow links, so this holds only if the link itself gave way to a
    // real file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(files[1])));
    EXPECT_EQ(files[0].parent_path(), folder.Path());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> png(IMG_Load(files[0].c_str()), SDL_FreeSurface);
    ASSERT_TRUE(png);
    // The part asked for runs from 500 to 600, and the picture keeps the 40 columns up to 540,
    // where the screen ends.
    EXPECT_EQ(png->w, 40);
    EXPECT_EQ(png->h, 30);
}

}  // namespace
}  // namespace merrodale
