#pragma once

#include <filesystem>
#include <string>

#include "engine/core/json.h"
#include "engine/storage/durable_file.h"

namespace merrodale {

/// One JSON object from key to value, cached in memory and written to its file by Sync. It holds copies of what it is
/// given and keeps the keys that nobody asks about. The file that a Sync replaces stays beside it as NAME.previous.
///
/// Only the caller can tell whether the values make sense, so recovery is a conversation:
///     Open; if that or reading the values throws: SetAsideDamaged, OpenPrevious; if that throws too: SetAsideDamaged.
/// A file that failed to open or was set aside never becomes the previous good one, and it is kept whole: damage is
/// only ever renamed, never copied.
class SaveStore {
public:
    /// Starts empty, and touches nothing on the disk.
    explicit SaveStore(std::filesystem::path file);

    /// Reads the file. Without one it reads the previous file, since a recovery may have been cut short; without
    /// either the store is empty. Throws StorageError for a file that is unreadable or no JSON object.
    void Open();
    /// Reads the previous good file, or leaves the store empty when there is none. Throws like Open.
    void OpenPrevious();
    /// Empties the store and renames the file last opened to the first free NAME.damaged-N. Never throws: if the file
    /// cannot be moved now, Sync tries again and refuses to overwrite it.
    void SetAsideDamaged();
    /// For damage in a few keys of a file whose other values stay in use: the next Sync renames the file last opened
    /// to the first free NAME.damaged-N, rather than keep it as the previous one, so that those keys outlast it.
    void SetAsideAtNextSync();
    /// Whether the last Open or OpenPrevious found a file at all.
    bool FoundFile() const;
    /// Whether the file last opened is the previous one, as after OpenPrevious, or an Open that found no newer file.
    bool HoldsPrevious() const;
    /// The bytes of the file last opened; empty when they cannot be read.
    std::string RawTextOnDisk() const;

    bool Has(const std::string& key) const;
    /// Null for an absent key. The pointer lasts until the store next changes.
    const Json* Find(const std::string& key) const;
    void Set(const std::string& key, Json value);
    void Delete(const std::string& key);
    /// What Sync would write.
    std::string RawText() const;

    /// Throws StorageError when the disk refuses, and then the old file is whole.
    void Sync();

private:
    void Read(const std::filesystem::path& source);
    void KeepAsPrevious() const;

    std::filesystem::path file;
    std::filesystem::path previous;
    std::filesystem::path opened;
    Json values = Json::Object();
    bool foundFile = false;
    bool fileIsSound = false;
    bool openedIsDamaged = false;
};

}  // namespace merrodale
