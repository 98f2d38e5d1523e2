/*
 * Checks what is left on disk when saving, loading and locking go well, fail or are cut short. A
 * SaveStore opens a JSON file, changes keys in memory and writes them with Sync, which goes
 * through SAVE.tmp and keeps the former file as SAVE.previous. Damaged files are renamed to names
 * ending in damaged-1, damaged-2 and so on. Preferences and DataFolder are tested in the same
 * temporary folder, which is new for each test.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "engine/core/json.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "engine/storage/temporary_folder.h"

namespace merrodale {
namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test {
protected:
    fs::path At(const std::string& name) const { return folder.Path() / name; }
    // A missing file reads as "absent", so one comparison covers both content and existence.
    std::string Read(const std::string& name) const { return ReadFileIfPresent(At(name)).value_or("absent"); }
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // when Write returns.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(At(name)) << text; }

    // Saves 2 over 1 and exits, on a disk that takes only a few bytes of the new file.
    void SyncOnFullDisk(sighandler_t onLimit) {
        store.Open();
        store.Set("coins", std::string(4096, '2'));
        // Must run in a child process, as EXPECT_EXIT provides: the limit on file size stays for
        // the rest of the process. A write past it raises SIGXFSZ, and fails with an error if that
        // signal is ignored.
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, onLimit);
        try {
            store.Sync();
        } catch (const StorageError&) {
            // Leaves without running destructors, which would delete the temporary folder that the
            // parent still has to look into. Code 3 stands for a reported failure, and 0 for a
            // Sync that went through.
            _exit(3);
        }
        _exit(0);
    }

    TemporaryFolder folder;
    // Declared after the folder, since its path is made from it.
    SaveStore store{At("SAVE")};
};

TEST_F(Storage, SyncKeepsForeignKeysExactNumbersAndThePreviousFile) {
    Write("SAVE", R"({"foreign":[1],"gone":2})");
    store.Open();
    store.Delete("gone");
    store.Set("big", Json::Array{INT64_MAX, std::numeric_limits<double>::max()});
    store.Sync();
    // Keys that the store never touched pass through, and keep their place before the new one. The
    // two numbers are the largest of their types, so a detour of the integer through double would
    // change its digits.
    EXPECT_EQ(Read("SAVE"), R"({"foreign":[1],"big":[9223372036854775807,1.7976931348623157e+308]})");
    EXPECT_EQ(Read("SAVE.previous"), R"({"foreign":[1],"gone":2})");
}

TEST_F(Storage, FailedOrInterruptedSyncLeavesTheOldFileWhole) {
    Write("SAVE", R"({"coins":1})");
    // With the signal ignored, the write fails, Sync throws, and the unfinished file is removed.
    EXPECT_EXIT(SyncOnFullDisk(SIG_IGN), testing::ExitedWithCode(3), "");
    EXPECT_EQ(Read("SAVE"), R"({"coins":1})");
    EXPECT_FALSE(fs::exists(At("SAVE.tmp")));

    // Here the process is killed at the limit and can tidy up nothing: the first 100 bytes stay in
    // SAVE.tmp, and SAVE is as it was.
    EXPECT_EXIT(SyncOnFullDisk([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Read("SAVE"), R"({"coins":1})");
    EXPECT_EQ(Read("SAVE.tmp").size(), 100U);

    // The leftover SAVE.tmp must not hinder the next save. This store was not opened before, as
    // the earlier calls ran in child processes.
    store.Open();
    store.Set("coins", 3);
    store.Sync();
    EXPECT_EQ(Read("SAVE"), R"({"coins":3})");
}

TEST_F(Storage, DamagedFilesAreKeptAndNeverBecomeThePreviousOne) {
    Write("SAVE.previous", R"({"coins":1})");
    int number = 0;
    // An empty file, one cut off, a list where an object belongs, and a number too large for a
    // double.
    for (const std::string damage : {"", R"({"coins":)", "[1]", R"({"coins":1e999})"}) {
        Write("SAVE", damage);
        EXPECT_THROW(store.Open(), StorageError) << damage;
        // The text stays readable after the failed Open.
        EXPECT_EQ(store.RawTextOnDisk(), damage);
        store.SetAsideDamaged();
        store.OpenPrevious();
        store.Sync();
        // The number rises with each round, so earlier damaged files are not replaced.
        EXPECT_EQ(Read("SAVE.damaged-" + std::to_string(++number)), damage);
        EXPECT_EQ(Read("SAVE"), R"({"coins":1})");
        EXPECT_EQ(Read("SAVE.previous"), R"({"coins":1})");
    }
}

TEST_F(Storage, RecoveryCutShortStillFindsThePreviousFile) {
    // This is valid JSON, so Open accepts it; only the user of the key can tell that the type is
    // wrong.
    Write("SAVE", R"({"coins":"wrong type"})");
    Write("SAVE.previous", R"({"coins":1})");
    store.Open();
    store.SetAsideDamaged();

    // Stands for a run after a crash between setting aside and saving. SAVE is gone by then, so
    // Open has to fall back to the previous file.
    SaveStore nextRun(At("SAVE"));
    nextRun.Open();
    EXPECT_EQ(nextRun.RawText(), R"({"coins":1})");
}

TEST_F(Storage, SyncNeverOverwritesAFileThatDidNotOpen) {
    Write("SAVE", "garbage");
    EXPECT_THROW(store.Open(), StorageError);
    store.Sync();
    // The unread file goes aside under a damaged name, and not to SAVE.previous, where a later
    // recovery would pick it up.
    EXPECT_EQ(Read("SAVE.damaged-1"), "garbage");
    EXPECT_EQ(Read("SAVE.previous"), "absent");
}

TEST_F(Storage, AFileInUseWithDamagedKeysGoesAsideWholeAtTheNextSync) {
    for (const bool onlyThePreviousFile : {false, true}) {
        SCOPED_TRACE(onlyThePreviousFile);
        const std::string damaged = R"({"coins":1,"bad":2})";
        const std::string kept = onlyThePreviousFile ? "SAVE.previous.damaged-1" : "SAVE.damaged-1";
        // Both rounds share one folder and one store, so the files of the first have to go.
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        Write(onlyThePreviousFile ? "SAVE.previous" : "SAVE", damaged);
        if (!onlyThePreviousFile) Write("SAVE.previous", R"({"coins":0})");
        store.Open();
        // Only marks the file. It is moved at the Sync below, so until then the good keys are
        // still on disk under the usual name.
        store.SetAsideAtNextSync();
        store.Delete("bad");
        store.Sync();
        EXPECT_EQ(Read(kept), damaged);
        EXPECT_EQ(Read("SAVE"), R"({"coins":1})");
        // The file set aside does not become the previous one. An older good copy stays, and if
        // the damaged file was itself the previous one, none is left.
        EXPECT_EQ(Read("SAVE.previous"), onlyThePreviousFile ? "absent" : R"({"coins":0})");
        // The mark holds for one Sync. The second is an ordinary one and makes the repaired file
        // the previous one.
        store.Sync();
        EXPECT_EQ(Read("SAVE.previous"), R"({"coins":1})");
    }
}

TEST_F(Storage, UnreadablePreferencesAreKeptAndSecretsSealedUnderThisInstallsKey) {
    Write("preferences.json", "garbage");
    Preferences first(folder.Path());
    first.SetInt("count", 7);
    // No call to save is needed: setting a value writes the file, and the unreadable one goes
    // aside first.
    EXPECT_EQ(Read("preferences.json.damaged-1"), "garbage");
    first.SetSecret("login", "hunter2");
    EXPECT_EQ(Read("preferences.json").find("hunter2"), std::string::npos);
    EXPECT_EQ(fs::status(At("install.key")).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A second object on the same folder finds the same key, so it can open the secret.
    Preferences second(folder.Path());
    EXPECT_EQ(second.GetInt("count"), 7);
    EXPECT_EQ(second.GetSecret("login"), "hunter2");

    const TemporaryFolder elsewhere;
    Preferences other(elsewhere.Path());
    // Gives the other folder a key of its own before the sealed text is copied over as a plain
    // string.
    other.SetSecret("own", "x");
    other.SetString("login", second.GetString("login"));
    EXPECT_EQ(other.GetSecret("login"), "");

    std::string altered = second.GetString("login");
    // Picks a digit that differs from the last character, so that the text really changes.
    altered.back() = altered.back() == '0' ? '1' : '0';
    second.SetString("login", altered);
    EXPECT_EQ(second.GetSecret("login"), "");
}

TEST_F(Storage, DataFolderAdmitsOneWriter) {
    {
        const DataFolder first(At("data/deep"));
        // The lock also holds against a second object in the same process, and lasts as long as
        // the first one lives.
        EXPECT_THROW(DataFolder{At("data/deep")}, StorageError);
    }
    EXPECT_NO_THROW(DataFolder{At("data/deep")});
    Write("file", "");
    // A regular file stands where a parent folder is needed, so the folder cannot be made.
    EXPECT_THROW(DataFolder{At("file/data")}, StorageError);
}

TEST_F(Storage, AnOddEntryAtTheLockIsSetAsideAndTheLockStillHolds) {
    const struct {
        const char* what;
        std::function<void(const fs::path& lock)> make;
    } kinds[] = {
        {"a link out of the folder, to nowhere",
         [&](const fs::path& lock) { fs::create_symlink(At("outside"), lock); }},
        {"a link to a folder", [&](const fs::path& lock) { fs::create_symlink(folder.Path(), lock); }},
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"a pipe", [](const fs::path& lock) { ::mkfifo(lock.c_str(), 0600); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        const fs::path data = At(kind.what);
        fs::create_directory(data);
        kind.make(data / "lock");
        // Looks at the entry itself and does not follow a link, so that the types compared below
        // are those of the links.
        const fs::file_status odd = fs::symlink_status(data / "lock");
        {
            const DataFolder first(data);
            EXPECT_THROW(DataFolder{data}, StorageError);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "lock")));
        }
        EXPECT_EQ(fs::symlink_status(data / "lock.damaged-1").type(), odd.type());
        // Opening the lock for writing through the dangling link would have created this file.
        EXPECT_FALSE(Exists(At("outside")));
    }
}

}  // namespace
}  // namespace merrodale
