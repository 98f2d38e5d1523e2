#include "engine/storage/durable_file.h"

#include <fcntl.h>
#include <fmt/format.h>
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

void WriteAndSync(const fs::path& path, std::string_view contents) {
    Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen()) Fail("create", path);
    while (!contents.empty()) {
        const ssize_t written = ::write(file.Number(), contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) Fail("write", path);
        contents.remove_prefix(static_cast<size_t>(written));
    }
    if (::fsync(file.Number()) != 0 || !file.Close()) Fail("write", path);
}

}  // namespace

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::optional<std::string> ReadFileIfPresent(const fs::path& file) {
    const Descriptor source(file, O_RDONLY);
    if (!source.IsOpen()) {
        if (errno == ENOENT) return std::nullopt;
        Fail("read", file);
    }
    std::string contents;
    std::array<char, 16384> buffer;
    while (const ssize_t count = ::read(source.Number(), buffer.data(), buffer.size())) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Fail("read", file);
        contents.append(buffer.data(), static_cast<size_t>(count));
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

StagedFile::StagedFile(fs::path target, std::string_view contents)
    : target(std::move(target)), temporary(this->target.string() + ".tmp") {
    ::unlink(temporary.c_str());  // An interrupted write may have left one.
    try {
        WriteAndSync(temporary, contents);
    } catch (const StorageError&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

StagedFile::~StagedFile() {
    ::unlink(temporary.c_str());
}

void StagedFile::Commit() {
    if (::rename(temporary.c_str(), target.c_str()) != 0) Fail("replace", target);
    SyncFolder(target.parent_path());
}

}  // namespace merrodale
