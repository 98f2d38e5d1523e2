// What stands in the data folder need not be a file that the game wrote.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/owner.h"
#include "engine/storage/durable_file.h"
#include "engine/storage/temporary_folder.h"
#include "infrastructure/save/storage_data_so.h"
#include "playtest/driver.h"
#include "scenes/game.h"
#include "stress/odd_file_trial.h"

namespace merrodale {
namespace {

using stress::DescribeEntry;

namespace fs = std::filesystem;
using testing::ElementsAreArray;

// The older save has 111 diamonds and 500 Daru Direv coins, the newer one 222 diamonds and no Daru
// Direv record, so the two numbers tell which file a game was loaded from.
constexpr char kPrevious[] =
    R"({"DIAMOND_BALANCE": {"Amount": 111}, "ES3_CACHE_WEST_WORLD_COIN_BALANCE": {"Amount": 500}})";
constexpr char kNewest[] = R"({"DIAMOND_BALANCE": {"Amount": 222}})";

void Write(const fs::path& path, std::string_view text) {
    std::ofstream(path) << text;
}

// One row of the table: how the folder is spoiled before the start, and what the game must play,
// keep, log and tell afterwards. The defaults fit the commonest case, a bad newest file with a
// sound previous one, so rows that expect no damage must say 0 and {} themselves.
struct OddFolder {
    const char* what;
    /// Puts something in a folder that holds a sound MERRODALE.previous.
    std::function<void(const fs::path& folder)> spoil;
    /// The diamonds of the save that the game must play: 111 for the previous one, 222 for the newest, 0 for none. Only
    /// the previous one has Daru Direv's records.
    int diamonds;
    /// The entries that the game must keep as they were, and where each of them must be found afterwards.
    std::vector<std::pair<std::string, std::string>> kept;
    /// How many load errors the game must log.
    std::size_t damage = 1;
    /// What the player must be told at the start, once: the text key, or nothing when every save could be read.
    std::vector<std::string> told = {"load_failed_previous"};
};

// The file inside makes the folder non-empty, so that it can't be removed or replaced as an empty
// one could.
void MakeFolder(const fs::path& path) {
    fs::create_directory(path);
    Write(path / "notes", "mine");
}

const OddFolder kOddFolders[] = {
    {"a link that leads nowhere",
     [](const fs::path& folder) { fs::create_symlink(folder / "elsewhere", folder / "MERRODALE"); },
     111,
     {{"MERRODALE", "MERRODALE.damaged-1"}}},
    {"a pipe",
     [](const fs::path& folder) { ::mkfifo((folder / "MERRODALE").c_str(), 0600); },
     111,
     {{"MERRODALE", "MERRODALE.damaged-1"}}},
    {"a link to an endless device",
     [](const fs::path& folder) { fs::create_symlink("/dev/zero", folder / "MERRODALE"); },
     111,
     {{"MERRODALE", "MERRODALE.damaged-1"}}},
    {"a folder",
     [](const fs::path& folder) {
         fs::create_directory(folder / "MERRODALE");
         Write(folder / "MERRODALE/notes", "mine");
     },
     111,
     {{"MERRODALE", "MERRODALE.damaged-1"}}},
    {"a file far larger than any save",
     [](const fs::path& folder) {
         Write(folder / "MERRODALE", "{}");
         // Grows the file to one byte over the limit, so its size alone must rule it out.
         fs::resize_file(folder / "MERRODALE", kLargestReadableFile + 1);
     },
     111,
     {{"MERRODALE", "MERRODALE.damaged-1"}}},
    {"a file whose Daru Direv coins are negative",
     [](const fs::path& folder) {
         // The diamonds here are sound, but one bad Daru Direv record sets the whole file aside,
         // because the previous file can supply both maps: 111 diamonds and 500 coins.
         Write(folder / "MERRODALE",
               R"({"DIAMOND_BALANCE": {"Amount": 222}, "ES3_CACHE_WEST_WORLD_COIN_BALANCE": {"Amount": -1}})");
     },
     111,
     {{"MERRODALE", "MERRODALE.damaged-1"}}},
    {"a link to a sound save, which is followed",
     [](const fs::path& folder) {
         // Following the link is no damage. The file it leads to must still be as it was after the
         // game has saved several times, so saving must not write through the link.
         Write(folder / "elsewhere", kNewest);
         fs::create_symlink(folder / "elsewhere", folder / "MERRODALE");
     },
     222,
     {{"elsewhere", "elsewhere"}},
     0,
     {}},
    {"damage in both files, but not in the newest one's main map",
     [](const fs::path& folder) {
         // 99 hires are out of range, and the pipe below leaves no sound file to fall back on. So
         // the main map of this file is kept with its 222 diamonds, and only Daru Direv starts
         // afresh, which is why its 700 coins must read as 0.
         Write(folder / "MERRODALE",
               R"({"DIAMOND_BALANCE": {"Amount": 222}, "ES3_CACHE_WEST_WORLD_COIN_BALANCE": {"Amount": 700},
                   "ES3_CACHE_WEST_WORLD_TRAINING": {"CollectionHireCount": 99}})");
         // The sound previous file stands at this name, and mkfifo fails on a name that is taken.
         fs::remove(folder / "MERRODALE.previous");
         ::mkfifo((folder / "MERRODALE.previous").c_str(), 0600);
     },
     222,
     {{"MERRODALE", "MERRODALE.damaged-1"}, {"MERRODALE.previous", "MERRODALE.previous.damaged-1"}},
     2,
     {"load_failed_west_world"}},
    {"no newer file, and a previous one that is a link to a device",
     [](const fs::path& folder) {
         fs::remove(folder / "MERRODALE.previous");
         // The device never comes to an end, so reading it to its end would hang the start. No
         // other save is there, so a new game with 0 diamonds begins.
         fs::create_symlink("/dev/urandom", folder / "MERRODALE.previous");
     },
     0,
     {{"MERRODALE.previous", "MERRODALE.previous.damaged-1"}},
     1,
     {"load_failed_new_game"}},
    {"a folder in place of the previous file",
     [](const fs::path& folder) {
         // The newest file is sound, so nothing is logged or told. The folder is still moved
         // aside, since the saves that follow need its name for the rotated file.
         Write(folder / "MERRODALE", kNewest);
         fs::remove(folder / "MERRODALE.previous");
         fs::create_directory(folder / "MERRODALE.previous");
         Write(folder / "MERRODALE.previous/notes", "mine");
     },
     222,
     {{"MERRODALE.previous", "MERRODALE.previous.damaged-1"}},
     0,
     {}},
    {"folders left at every temporary name, and preferences that are a pipe",
     [](const fs::path& folder) {
         Write(folder / "MERRODALE", kNewest);
         // What stands at a temporary name stays there under its own name, and saving has to work
         // around it. The pipe at the preferences is moved aside like a damaged save.
         for (const char* name : {"MERRODALE.tmp", "MERRODALE.previous.tmp", "preferences.json.tmp"}) {
             fs::create_directory(folder / name);
             Write(folder / name / "notes", "mine");
         }
         ::mkfifo((folder / "preferences.json").c_str(), 0600);
     },
     222,
     {{"MERRODALE.tmp", "MERRODALE.tmp"},
      {"MERRODALE.previous.tmp", "MERRODALE.previous.tmp"},
      {"preferences.json.tmp", "preferences.json.tmp"},
      {"preferences.json", "preferences.json.damaged-1"}},
     0,
     {}},
    {"folders at all eight temporary names of the save",
     [](const fs::path& folder) {
         Write(folder / "MERRODALE", kNewest);
         MakeFolder(folder / "MERRODALE.tmp");
         // Together with MERRODALE.tmp these make eight taken names, from -2 to -8. Saving must
         // still succeed; of the eight, the row looks at the first and the last again.
         for (int number = 2; number <= 8; ++number) {
             MakeFolder(folder / ("MERRODALE.tmp-" + std::to_string(number)));
         }
     },
     222,
     {{"MERRODALE.tmp", "MERRODALE.tmp"}, {"MERRODALE.tmp-8", "MERRODALE.tmp-8"}},
     0,
     {}},
    // The lock is no save: what stands there is only moved out of the way, and nothing of the game's is lost.
    {"a link at the lock that leads out of the folder, to nowhere",
     [](const fs::path& folder) {
         Write(folder / "MERRODALE", kNewest);
         // The link points to a name beside the data folder. Opening the lock through it with
         // leave to create would make that outside file, and the test checks at its end that it
         // does not exist.
         fs::create_symlink(folder.parent_path() / (folder.filename().string() + "-outside"), folder / "lock");
     },
     222,
     {{"lock", "lock.damaged-1"}},
     0,
     {}},
    {"a folder at the lock",
     [](const fs::path& folder) {
         Write(folder / "MERRODALE", kNewest);
         MakeFolder(folder / "lock");
     },
     222,
     {{"lock", "lock.damaged-1"}},
     0,
     {}},
};

// Reads the balance from the file itself and not from the running game. An absent file or key
// makes this throw, so the test fails rather than compares a made-up number.
double DiamondsIn(const fs::path& file) {
    return Json::Parse(ReadFileIfPresent(file).value()).At("DIAMOND_BALANCE").At("Amount").AsDouble();
}

// Takes each row through two starts: spoil the folder, start, compare what is played, logged and
// told, save twice, then restart and see that the progress holds and nobody is told again.
TEST(OddFilesTest, AreKeptAsTheyWereAndThePreviousSaveIsPlayedAtOnce) {
    for (const OddFolder& row : kOddFolders) {
        SCOPED_TRACE(row.what);
        const TemporaryFolder temporary;
        const fs::path folder = temporary.Path();
        Write(folder / "MERRODALE.previous", kPrevious);
        row.spoil(folder);
        // Described before the game starts, as this is the state that must come through unchanged.
        std::vector<std::string> before;
        for (const auto& [name, keptAs] : row.kept) {
            before.push_back(DescribeEntry(folder / name));
        }
        std::vector<std::string> damage;
        // Counts only the messages about a damaged save, so other log lines, such as one about the
        // preferences, don't change the number.
        const LogListener listener([&](LogLevel, const std::string& message) {
            if (message.find("The save file is damaged") != std::string::npos) damage.push_back(message);
        });

        // Each start has a game of its own, and so a channel of its own.
        std::vector<std::string> told;
        const auto listen = [&told](playtest::Driver& driver) {
            // The subscription is made for this owner, so the caller has to hold on to it for as
            // long as it wants to hear the notices.
            auto listener = std::make_unique<Owner>(driver.session.GetGame().GetEngine().GetScheduler());
            driver.session.GetGame().GetRules().Get<StorageDataSo>().loadFailedSE.Subscribe(
                *listener, [&told](const std::string& key) { told.push_back(key); });
            return listener;
        };

        playtest::Driver driver({.dataFolder = folder});
        auto noticeHeard = listen(driver);
        driver.Run("until started");
        // Emptied here, so that the check after the restart sees only what the second start tells.
        EXPECT_EQ(std::exchange(told, {}), row.told);
        const Json played = driver.session.Records();
        EXPECT_EQ(played.At("DIAMOND_BALANCE").At("Amount").AsInt(), row.diamonds);
        const Json* westWorldCoins = played.Find("ES3_CACHE_WEST_WORLD_COIN_BALANCE");
        // Only the previous file has these coins, so 500 goes with 111 diamonds. In the other rows
        // a missing record counts as 0.
        EXPECT_EQ(westWorldCoins ? westWorldCoins->At("Amount").AsInt() : 0, row.diamonds == 111 ? 500 : 0);
        EXPECT_EQ(damage.size(), row.damage) << testing::PrintToString(damage);

        // Each of these saves, and two are enough to have rotated the progress out of every file, had it been lost.
        driver.Run("pause \n resume \n pause \n resume");
        // Both files must hold the progress by now, so the previous one has been replaced even
        // where a folder or a device stood in its place.
        EXPECT_EQ(DiamondsIn(folder / "MERRODALE"), row.diamonds);
        EXPECT_EQ(DiamondsIn(folder / "MERRODALE.previous"), row.diamonds);
        driver.Run("restart");
        // The restart made a new game, so the notices need a new subscription; without it the
        // check that nothing is told would pass for the wrong reason.
        noticeHeard = listen(driver);
        driver.Run("until started");
        EXPECT_EQ(driver.session.Records().At("DIAMOND_BALANCE").At("Amount").AsInt(), row.diamonds);
        EXPECT_THAT(told, testing::IsEmpty()) << "the player is told once";
        EXPECT_FALSE(Exists(folder.parent_path() / (folder.filename().string() + "-outside")));
        std::vector<std::string> after;
        for (const auto& [name, keptAs] : row.kept) {
            // Looks under the new name where the entry was moved aside, and under the old one
            // where it had to stay, in the same order as before.
            after.push_back(DescribeEntry(folder / keptAs));
        }
        EXPECT_THAT(after, ElementsAreArray(before));
    }
}

}  // namespace
}  // namespace merrodale
