#pragma once

#include <filesystem>
#include <string_view>

namespace merrodale {

/// The folder that holds everything the game writes, reserved for this process for as long as the object lives. The
/// system drops the lock with the process, so a crash leaves nothing to clean up. What stands at its `lock` that is no
/// regular file, such as a folder or a link, is renamed to the first free lock.damaged-N, as it stands.
class DataFolder {
public:
    /// $XDG_DATA_HOME/name, or ~/.local/share/name. Throws StorageError when the user has no home.
    static std::filesystem::path UserPath(std::string_view name);

    /// Creates the folder if need be. Throws StorageError when it is unwritable or another copy of the game holds it.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    int lock = -1;
};

}  // namespace merrodale
