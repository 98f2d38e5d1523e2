#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace merrodale {

/// A file could not be read, written or understood. The message is one line that names the file and the cause.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    StorageError(const std::string& message, std::error_code cause) : std::runtime_error(message), cause(cause) {}

    /// What the system answered, where the system refused; otherwise none.
    std::error_code Cause() const { return cause; }

private:
    std::error_code cause;
};

/// Far more than any save, preference or table of the game: a late game's save, with both maps, is some 64 KiB. A
/// larger file is refused from its size, unread.
inline constexpr std::uintmax_t kLargestReadableFile = std::uintmax_t{16} << 20;

/// The bytes of a regular file, or of the regular file that a link leads to; nothing when nothing at all stands at
/// `file`. Anything else throws StorageError at once, without waiting on it or reading it: a link that leads nowhere,
/// a folder, a pipe, a device, or a file larger than kLargestReadableFile.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file);

/// Makes a folder's entries survive a power cut. Throws StorageError.
void SyncFolder(const std::filesystem::path& folder);

/// Whether anything, even a broken link, stands at `path`.
bool Exists(const std::filesystem::path& path);
/// The first NAME.damaged-N beside `file` that does not exist yet.
std::filesystem::path FreeDamagedName(const std::filesystem::path& file);
/// Renames a file that could not be read to FreeDamagedName, so that nothing overwrites it. True when nothing is left
/// at `file`.
bool MoveAsideAsDamaged(const std::filesystem::path& file);

/// Makes `name` a second name for the bytes of `file`, through a hard link or, where the file system has none, a copy
/// that is written and synced as a StagedFile is. Whatever file stood at `name` is replaced in one step. False when the
/// disk refuses, and then `name` is as it was.
bool KeepSecondName(const std::filesystem::path& file, const std::filesystem::path& name);

/// New contents for a file, safely on the disk beside it but not yet in its place. Whenever the process or the power
/// stops, the target holds either all of its old bytes or all of the new. Only the user may read the result.
///
/// The new bytes go to NAME.tmp, and what an interrupted write left there is removed first. Where something that
/// cannot be removed stands in the way, such as a folder, the next free one of NAME.tmp-2, NAME.tmp-3... is used
/// instead. No link is ever followed: the temporary file is new, and it replaces whatever stands at the target itself.
class StagedFile {
public:
    /// Throws StorageError, leaving nothing behind; with std::errc::file_too_large for contents larger than
    /// kLargestReadableFile, which could never be read back.
    StagedFile(std::filesystem::path target, std::string_view contents);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    /// Replaces the target. Throws StorageError.
    void Commit();

private:
    std::filesystem::path target;
    std::filesystem::path temporary;
};

}  // namespace merrodale
