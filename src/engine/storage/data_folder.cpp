#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/storage/durable_file.h"

namespace merrodale {

namespace fs = std::filesystem;

namespace {

// Whatever else stands at the name, a link above all, is renamed aside as it stands and never opened, so that no link
// leads the lock out of the folder. Sets errno when it gives none.
int OpenLock(const fs::path& file) {
    struct stat facts {};
    if (::lstat(file.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode)) {
        const fs::path aside = FreeDamagedName(file);
        LogWarning("Setting aside {} as {}: it is no regular file", file.string(), aside.filename().string());
        if (::rename(file.c_str(), aside.c_str()) != 0 && errno != ENOENT) return -1;
    }
    const int lock =
        ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock < 0 || (::fstat(lock, &facts) == 0 && S_ISREG(facts.st_mode))) return lock;
    ::close(lock);
    errno = EEXIST;  // something took the name since
    return -1;
}

}  // namespace

fs::path DataFolder::UserPath(std::string_view name) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / name;
    }
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / name;
    throw StorageError("no data folder: neither XDG_DATA_HOME nor HOME is set");
}

DataFolder::DataFolder(fs::path folder) : path(std::move(folder)) {
    std::error_code error;
    fs::create_directories(path, error);
    if (!error && ::access(path.c_str(), W_OK | X_OK) == 0) {
        lock = OpenLock(path / "lock");
    }
    if (lock < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw StorageError(fmt::format("cannot write to the data folder {}: {}", path.string(), error.message()));
    }
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lock);
        throw StorageError(fmt::format("another copy of the game is using the data folder {}", path.string()));
    }
}

DataFolder::~DataFolder() {
    ::close(lock);
}

}  // namespace merrodale
