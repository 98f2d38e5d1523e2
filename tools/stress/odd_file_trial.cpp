#include "stress/odd_file_trial.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <functional>

#include "engine/storage/durable_file.h"
#include "engine/storage/temporary_folder.h"
#include "infrastructure/save/storage_data_so.h"
#include "scenes/game.h"

namespace merrodale::stress {
namespace {

namespace fs = std::filesystem;
using playtest::Failure;

void MakeSocket(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool isBound = ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(listener);
    if (!isBound) throw Failure("cannot make a socket at " + path.string());
}

struct OddKind {
    const char* description;
    /// Makes it at a path, in a data folder.
    std::function<void(const fs::path& path, const fs::path& folder)> make;
    bool isFolder = false;
    bool isRegularFile = false;
};

const std::array kKinds{
    OddKind{"a link that leads nowhere",
            [](const fs::path& path, const fs::path& folder) { fs::create_symlink(folder / "nowhere", path); }},
    OddKind{"a link to itself",
            [](const fs::path& path, const fs::path&) { fs::create_symlink(path.filename(), path); }},
    OddKind{"a pipe", [](const fs::path& path, const fs::path&) { ::mkfifo(path.c_str(), S_IRUSR | S_IWUSR); }},
    OddKind{"a socket", [](const fs::path& path, const fs::path&) { MakeSocket(path); }},
    OddKind{"a link to /dev/zero",
            [](const fs::path& path, const fs::path&) { fs::create_symlink("/dev/zero", path); }},
    OddKind{"a link to /dev/urandom",
            [](const fs::path& path, const fs::path&) { fs::create_symlink("/dev/urandom", path); }},
    OddKind{"a folder with a file in it",
            [](const fs::path& path, const fs::path&) {
                fs::create_directory(path);
                StagedFile(path / "notes", "the player's own").Commit();
            },
            true},
    OddKind{"a link to a folder",
            [](const fs::path& path, const fs::path& folder) {
                fs::create_directory(folder / "elsewhere");
                fs::create_symlink(folder / "elsewhere", path);
            }},
    OddKind{"a sparse file far larger than any save",
            [](const fs::path& path, const fs::path&) {
                StagedFile(path, "{}").Commit();
                fs::resize_file(path, std::uintmax_t{1} << 30);
            },
            false, true},
};

/// What the game must do with an odd entry at a name.
enum class Keeps {
    /// It reads the name, refuses the entry and renames it to NAME.damaged-1.
    Aside,
    /// A regular file is the game's own, to replace or to use; anything else is kept aside as NAME.damaged-1.
    AsideUnlessAFile,
    /// A name for what it is writing: a folder stays where it is, and anything else is cleared away.
    FoldersInPlace,
};

struct OddName {
    const char* file;
    Keeps keeps;
};

constexpr std::array kNames{
    OddName{"MERRODALE", Keeps::Aside},
    OddName{"MERRODALE.previous", Keeps::AsideUnlessAFile},
    OddName{"MERRODALE.tmp", Keeps::FoldersInPlace},
    OddName{"MERRODALE.previous.tmp", Keeps::FoldersInPlace},
    OddName{"preferences.json", Keeps::Aside},
    OddName{"preferences.json.tmp", Keeps::FoldersInPlace},
    OddName{"lock", Keeps::AsideUnlessAFile},
};

Json ReadSave(const fs::path& file) {
    return Json::Parse(ReadFileIfPresent(file).value_or("null"));
}

}  // namespace

std::string DescribeEntry(const fs::path& path) {
    constexpr std::uintmax_t kLongestShown = 65536;
    switch (fs::symlink_status(path).type()) {
        case fs::file_type::not_found: return "nothing";
        case fs::file_type::symlink: return "a link to " + fs::read_symlink(path).string();
        case fs::file_type::fifo: return "a pipe";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::directory: {
            std::string entries;
            for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
                entries += " " + entry.path().filename().string();
            }
            return "a folder of" + entries;
        }
        case fs::file_type::regular:
            if (fs::file_size(path) > kLongestShown) return fmt::format("a file of {} bytes", fs::file_size(path));
            return "a file of " + ReadFileIfPresent(path).value();
        default: return "something else";
    }
}

OddEntry::OddEntry(uint64_t number)
    : kind(static_cast<int>(number % kKinds.size())), name(static_cast<int>(number / kKinds.size() % kNames.size())) {}

std::string OddEntry::Description() const {
    return fmt::format("{} as {}", kKinds.at(kind).description, kNames.at(name).file);
}

int OddEntries() {
    return static_cast<int>(kKinds.size() * kNames.size());
}

void StartBeside(const RichSave& rich, const OddEntry& entry) {
    const OddKind& kind = kKinds.at(entry.kind);
    const OddName& name = kNames.at(entry.name);
    const TemporaryFolder folder;
    const fs::path odd = folder.Path() / name.file;
    for (const char* file : {"MERRODALE", "MERRODALE.previous"}) {
        if (odd.filename() != file) StagedFile(folder.Path() / file, rich.records.Dump()).Commit();
    }
    kind.make(odd, folder.Path());
    const std::string before = DescribeEntry(odd);

    // What was saved before, short of the machines' work under way that play moves on, and what only a save that
    // went through can hold.
    const Json progress = WithoutWorkUnderWay(rich.records.At("MACHINE_DATA"));
    const double cards = rich.records.At("BUILDING_CARD_BALANCE").At("Amount").AsDouble() + 1;
    const auto requireProgress = [&](const Json& records, const std::string& where) {
        if (WithoutWorkUnderWay(records.At("MACHINE_DATA")) != progress) {
            throw Failure("the progress is lost " + where);
        }
    };
    {
        playtest::Driver driver({.dataFolder = folder.Path(), .clock = rich.clock});
        driver.Run("until started");
        requireProgress(driver.session.Records(), "at the start");
        driver.session.GetGame().GetRules().Get<StorageDataSo>().BuildingCardBalance->Amount = cards;
        // Each of these saves: two are enough to have rotated the progress out of every file, had it been lost.
        driver.Run("pause \n resume \n pause \n resume");
        for (const char* file : {"MERRODALE", "MERRODALE.previous"}) {
            const Json saved = ReadSave(folder.Path() / file);
            requireProgress(saved, std::string("from ") + file);
            if (saved.At("BUILDING_CARD_BALANCE").At("Amount").AsDouble() != cards) {
                throw Failure(std::string("the game could not save to ") + file);
            }
        }
        driver.Run("restart \n until started");
        requireProgress(driver.session.Records(), "after a restart");
    }
    // The first start notes that it has shown its cover.
    if (ReadFileIfPresent(folder.Path() / "preferences.json").value_or("").find("first_loading") == std::string::npos) {
        throw Failure("the game could not save its preferences");
    }

    // Where the links that lead nowhere lead: the game creates nothing through a link.
    if (Exists(folder.Path() / "nowhere")) throw Failure(fmt::format("{} was followed", before));
    const fs::path aside = folder.Path() / (std::string(name.file) + ".damaged-1");
    const bool isKeptAside =
        name.keeps == Keeps::Aside || (name.keeps == Keeps::AsideUnlessAFile && !kind.isRegularFile);
    if (isKeptAside && DescribeEntry(aside) != before) {
        throw Failure(
            fmt::format("{} was not kept as {}, which is {}", before, aside.filename().string(), DescribeEntry(aside)));
    }
    if (name.keeps == Keeps::FoldersInPlace && kind.isFolder && DescribeEntry(odd) != before) {
        throw Failure(fmt::format("{} was not left as it was", before));
    }
}

}  // namespace merrodale::stress
