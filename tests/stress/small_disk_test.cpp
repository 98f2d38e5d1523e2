// A disk that is really full, rather than a process that may write no more.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "engine/core/build_info.h"
#include "engine/storage/durable_file.h"
#include "engine/storage/temporary_folder.h"
#include "stress/tour.h"

namespace merrodale::stress {
namespace {

namespace fs = std::filesystem;

/// A file system of a few hundred KiB at a folder, which only this process sees. Its mount ends with the object, or
/// at the latest with the process.
class SmallDisk {
public:
    explicit SmallDisk(fs::path at) : path(std::move(at)) {
        fs::create_directory(path);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("small-disk", path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=384k,mode=0700") != 0) {
            refusal = std::strerror(errno);
        }
    }
    ~SmallDisk() {
        if (refusal.empty()) ::umount2(path.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// Why no disk could be mounted; empty when it was.
    const std::string& Refusal() const { return refusal; }
    const fs::path& Path() const { return path; }

    /// Takes up every byte that is left.
    void Fill() const {
        const int file = ::open(filler().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::array<char, 4096> block{};
        while (::write(file, block.data(), block.size()) > 0) {
        }
        ::close(file);
    }
    void Free() const { fs::remove(filler()); }

private:
    fs::path filler() const { return path / "filler"; }

    fs::path path;
    std::string refusal;
};

Json Parse(const std::optional<std::string>& text) {
    return Json::Parse(text.value_or("null"));
}

TEST(OnASmallDisk, WhatIsKeptAsideIsWholeAndNoGoodSaveGivesWayToALesserOne) {
    const TemporaryFolder folder;
    const SmallDisk disk(folder.Path() / "disk");
    if (!disk.Refusal().empty()) {
        GTEST_SKIP() << "This process may not mount a small disk (" << disk.Refusal() << "), so none is filled up.";
    }
    const fs::path file = disk.Path() / "MERRODALE";
    const fs::path previous = disk.Path() / "MERRODALE.previous";
    Json records =
        Json::Parse(ReadFileIfPresent(build_info::ProjectRoot() / "tests/saves/everything-open.json").value());
    StagedFile(previous, records.Dump()).Commit();
    records.Set("DIAMOND_BALANCE", Json::Parse(R"({"Amount": 1})"));
    records.Set("ES3_CACHE_WEST_WORLD_COIN_BALANCE", Json::Parse(R"({"Amount": -1})"));
    const std::string damaged = records.Dump();
    StagedFile(file, damaged).Commit();
    const std::optional<std::string> good = ReadFileIfPresent(previous);
    disk.Fill();

    playtest::Driver driver({.dataFolder = disk.Path()});
    driver.Run("until started");
    EXPECT_EQ(driver.session.Records().At("DIAMOND_BALANCE").At("Amount").AsInt(), 20000);
    GoTo(driver, Place::DaruDirev);
    EXPECT_GE(driver.session.Records().At("ES3_CACHE_WEST_WORLD_COIN_BALANCE").At("Amount").AsDouble(), 1e9);
    driver.Run("pause \n resume");
    GoTo(driver, Place::Factory);
    // Every save failed, and the damaged file waits for the first that does not.
    EXPECT_EQ(ReadFileIfPresent(file), damaged);
    EXPECT_EQ(ReadFileIfPresent(previous), good);
    EXPECT_THAT(std::vector(fs::directory_iterator(disk.Path()), {}), testing::SizeIs(4))
        << "the two saves, the filler and the lock: no file cut short";

    disk.Free();
    driver.Run("pause \n resume");
    EXPECT_EQ(ReadFileIfPresent(disk.Path() / "MERRODALE.damaged-1"), damaged);
    for (const fs::path& saved : {file, previous}) {
        const Json kept = Parse(ReadFileIfPresent(saved));
        EXPECT_EQ(kept.At("DIAMOND_BALANCE").At("Amount").AsInt(), 20000) << saved;
        EXPECT_GE(kept.At("ES3_CACHE_WEST_WORLD_COIN_BALANCE").At("Amount").AsDouble(), 1e9) << saved;
    }
}

}  // namespace
}  // namespace merrodale::stress
