#include "engine/storage/save_store.h"

#include <fmt/format.h>

namespace merrodale {

namespace fs = std::filesystem;

SaveStore::SaveStore(fs::path file)
    : file(std::move(file)), previous(this->file.string() + ".previous"), opened(this->file) {}

void SaveStore::Open() {
    Read(Exists(file) ? file : previous);
}

void SaveStore::OpenPrevious() {
    Read(previous);
}

void SaveStore::Read(const fs::path& source) {
    values = Json::Object();
    opened = source;
    fileIsSound = false;
    openedIsDamaged = false;
    foundFile = Exists(source);
    const std::optional<std::string> text = ReadFileIfPresent(source);
    if (!text) return;
    Json parsed;
    try {
        parsed = Json::Parse(*text);
    } catch (const JsonError& error) {
        throw StorageError(fmt::format("{} is damaged: {}", source.filename().string(), error.what()));
    }
    if (!parsed.IsObject()) {
        throw StorageError(fmt::format("{} is damaged: it holds no JSON object", source.filename().string()));
    }
    values = std::move(parsed);
    fileIsSound = source == file;
}

void SaveStore::SetAsideDamaged() {
    values = Json::Object();
    fileIsSound = false;
    MoveAsideAsDamaged(opened);
}

void SaveStore::SetAsideAtNextSync() {
    fileIsSound = false;
    openedIsDamaged = true;
}

bool SaveStore::FoundFile() const {
    return foundFile;
}

bool SaveStore::HoldsPrevious() const {
    return opened == previous;
}

std::string SaveStore::RawTextOnDisk() const {
    try {
        return ReadFileIfPresent(opened).value_or("");
    } catch (const StorageError&) {
        return "";
    }
}

bool SaveStore::Has(const std::string& key) const {
    return Find(key) != nullptr;
}

const Json* SaveStore::Find(const std::string& key) const {
    return values.Find(key);
}

void SaveStore::Set(const std::string& key, Json value) {
    values.Set(key, std::move(value));
}

void SaveStore::Delete(const std::string& key) {
    values.Erase(key);
}

std::string SaveStore::RawText() const {
    return values.Dump();
}

void SaveStore::Sync() {
    StagedFile staged(file, RawText());
    if (openedIsDamaged && opened != file && !MoveAsideAsDamaged(opened)) {
        throw StorageError(fmt::format("cannot move the damaged {} aside", opened.string()));
    }
    if (fileIsSound) {
        KeepAsPrevious();
    } else if (!MoveAsideAsDamaged(file)) {
        throw StorageError(fmt::format("cannot move the damaged {} aside", file.string()));
    }
    staged.Commit();
    opened = file;
    fileIsSound = true;
    openedIsDamaged = false;
}

// A second name for the file rather than a move, so that there is no moment without a save. Failing here must not
// cost the player the new save: the older previous file simply stays. Whatever stands there that is no file of ours,
// such as a folder, is kept rather than replaced.
void SaveStore::KeepAsPrevious() const {
    if (Exists(previous) && !fs::is_regular_file(fs::symlink_status(previous))) MoveAsideAsDamaged(previous);
    KeepSecondName(file, previous);
}

}  // namespace merrodale
