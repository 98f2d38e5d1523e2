#pragma once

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

/// The bytes of a file, or nothing when there is no such file. Any other failure throws StorageError.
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

/// New contents for a file, safely on the disk beside it but not yet in its place. Whenever the process or the power
/// stops, the target holds either all of its old bytes or all of the new. Only the user may read the result.
class StagedFile {
public:
    /// Throws StorageError, leaving nothing behind.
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
