/*
 * Runs the built game and its playtest program as child processes with bad arguments, folders,
 * settings, assets and scripts. Each run must exit with 1, print a single line that names the
 * cause, and leave the save file as it was.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>

#include "engine/core/build_info.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/durable_file.h"
#include "engine/storage/temporary_folder.h"

namespace merrodale {
namespace {

namespace fs = std::filesystem;

TEST(BadInput, EndsTheProgramWithOneLineAndLeavesTheSaveAlone) {
    const TemporaryFolder folder;
    // Stays alive through the loop and so keeps the folder in use, which is what the third case
    // complains of.
    const DataFolder taken(folder.Path() / "taken");
    for (const char* name : {"data", "unsettled"}) {
        fs::create_directory(folder.Path() / name);
    }
    std::ofstream(folder.Path() / "data/MERRODALE") << "{}";
    std::ofstream(folder.Path() / "unsettled/settings.json") << R"({"webhookAdress": ""})";
    fs::copy(build_info::ProjectRoot() / "assets", folder.Path() / "assets", fs::copy_options::recursive);
    std::ofstream(folder.Path() / "assets/packs.json") << R"([{"key": 5}])";

    const std::pair<const char*, const char*> cases[] = {
        {"merrodale --fullscreen", "--fullscreen"},
        {"merrodale --data-dir data", "no display"},
        {"merrodale --data-dir taken", "another copy"},
        {"merrodale --data-dir data/MERRODALE/below", "cannot write to the data folder"},
        {"merrodale --data-dir unsettled", "webhookAdress"},
        {"merrodale-playtest --data-dir data no-such.play", "cannot read the script"},
        {"merrodale-playtest --data-dir data --size 5 -", "--size"},
        {"merrodale-playtest --data-dir data --assets assets -", "packs.json/0/key"},
        {"merrodale-playtest --data-dir data -", "line 2: unknown command"},
    };
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    for (const auto& [arguments, cause] : cases) {
        // Relative paths resolve in the temporary folder, and unsetting the display variables
        // brings out the missing display on a desktop too. Each run gets the same two-line script
        // on its input; its second line, jump, is the unknown command that the last case expects.
        const std::string command = fmt::format(
            "cd '{}' && printf 'until started\\njump' | env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}'/{} "
            ">/dev/null 2>complaint",
            folder.Path().string(), programs.string(), arguments);
        // The shell reports a child killed by a signal as 128 plus the signal's number, so a crash
        // cannot pass for an orderly refusal.
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1) << arguments;
        const std::string complaint = ReadFileIfPresent(folder.Path() / "complaint").value();
        EXPECT_THAT(complaint, testing::HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
        EXPECT_EQ(ReadFileIfPresent(folder.Path() / "data/MERRODALE"), "{}") << arguments;
    }
}

}  // namespace
}  // namespace merrodale
