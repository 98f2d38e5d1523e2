#include "engine/storage/durable_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace merrodale {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
    const std::error_code cause(errno, std::generic_category());
    throw StorageError(fmt::format("cannot {} {}: {}", action, path.string(), cause.message()), cause);
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~Descriptor() {
        if (IsOpen()) ::close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }
    bool Close() { return ::close(std::exchange(number, -1)) == 0; }

private:
    int number;
};

// False when something already stands at `path`, even a link, which O_EXCL never follows. Leaves nothing behind when it
// throws.
bool CreateAndSync(const fs::path& path, std::string_view contents) {
    // Measured as the reader measures it, in bytes on the disk: what the game writes, it must read back.
    if (contents.size() > kLargestReadableFile) {
        throw StorageError(fmt::format("cannot write {}: its {} bytes are more than the game reads back", path.string(),
                                       contents.size()),
                           std::make_error_code(std::errc::file_too_large));
    }
    Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen()) {
        if (errno == EEXIST) return false;
        Fail("create", path);
    }
    try {
        while (!contents.empty()) {
            const ssize_t written = ::write(file.Number(), contents.data(), contents.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) Fail("write", path);
            contents.remove_prefix(static_cast<size_t>(written));
        }
        if (::fsync(file.Number()) != 0 || !file.Close()) Fail("write", path);
    } catch (const StorageError&) {
        ::unlink(path.c_str());
        throw;
    }
    return true;
}

/// Calls `make` on the first temporary name beside `target` that it can have, and gives that name. `make` answers
/// false when something stands at the name after all. There is always a free name: a folder holds only so many entries,
/// and `make` throws where the disk refuses a new one.
template <class Make>
fs::path MakeTemporary(const fs::path& target, Make make) {
    for (int number = 1;; ++number) {
        const fs::path temporary = target.string() + (number == 1 ? ".tmp" : fmt::format(".tmp-{}", number));
        // What an interrupted write left behind. Unlinking removes a file, a link or a pipe, but never a folder.
        ::unlink(temporary.c_str());
        if (make(temporary)) return temporary;
    }
}

std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

void RequireReadable(const fs::path& file, const struct stat& facts) {
    if (!S_ISREG(facts.st_mode)) {
        throw StorageError(fmt::format("cannot read {}: it is {}", file.string(), KindOf(facts.st_mode)));
    }
    if (static_cast<std::uintmax_t>(facts.st_size) > kLargestReadableFile) {
        throw StorageError(fmt::format("cannot read {}: it holds {} bytes, far more than any file of the game",
                                       file.string(), facts.st_size));
    }
}

}  // namespace

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::optional<std::string> ReadFileIfPresent(const fs::path& file) {
    struct stat facts {};
    if (::stat(file.c_str(), &facts) != 0) {
        if (errno != ENOENT) Fail("read", file);
        if (!Exists(file)) return std::nullopt;
        throw StorageError(fmt::format("cannot read {}: it is a link that leads nowhere", file.string()));
    }
    RequireReadable(file, facts);  // before opening it, so that no device is ever opened
    // Without blocking, should a pipe have taken the file's place since.
    const Descriptor source(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!source.IsOpen() || ::fstat(source.Number(), &facts) != 0) Fail("read", file);
    RequireReadable(file, facts);
    std::string contents;
    contents.reserve(static_cast<size_t>(facts.st_size));
    std::array<char, 16384> buffer;
    while (const ssize_t count = ::read(source.Number(), buffer.data(), buffer.size())) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Fail("read", file);
        contents.append(buffer.data(), static_cast<size_t>(count));
        if (contents.size() > kLargestReadableFile) {
            throw StorageError(fmt::format("cannot read {}: it keeps growing", file.string()));
        }
    }
    return contents;
}

void SyncFolder(const fs::path& folder) {
    const Descriptor directory(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    // Some file systems cannot sync a folder at all, and say so with EINVAL.
    if (!directory.IsOpen() || (::fsync(directory.Number()) != 0 && errno != EINVAL)) Fail("sync", folder);
}

fs::path FreeDamagedName(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (!Exists(aside)) return aside;
    }
}

bool MoveAsideAsDamaged(const fs::path& file) {
    if (!Exists(file)) return true;
    std::error_code error;
    fs::rename(file, FreeDamagedName(file), error);
    return !error;
}

bool KeepSecondName(const fs::path& file, const fs::path& name) {
    try {
        const fs::path temporary = MakeTemporary(name, [&file](const fs::path& candidate) {
            // The file itself, should it be a link.
            if (::linkat(AT_FDCWD, file.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
            if (errno == EEXIST) return false;
            const std::optional<std::string> bytes = ReadFileIfPresent(file);
            if (!bytes) throw StorageError(fmt::format("there is no {}", file.string()));
            return CreateAndSync(candidate, *bytes);
        });
        if (::rename(temporary.c_str(), name.c_str()) == 0) return true;
        ::unlink(temporary.c_str());
    } catch (const StorageError&) {
    }
    return false;
}

StagedFile::StagedFile(fs::path target, std::string_view contents)
    : target(std::move(target)),
      temporary(
          MakeTemporary(this->target, [contents](const fs::path& name) { return CreateAndSync(name, contents); })) {}

StagedFile::~StagedFile() {
    ::unlink(temporary.c_str());
}

void StagedFile::Commit() {
    if (::rename(temporary.c_str(), target.c_str()) != 0) Fail("replace", target);
    SyncFolder(target.parent_path());
}

}  // namespace merrodale
