#include "engine/storage/preferences.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/storage/cipher.h"
#include "engine/storage/durable_file.h"

namespace merrodale {

Preferences::Preferences(const std::filesystem::path& folder)
    : file(folder / "preferences.json"), keyFile(folder / "install.key") {
    try {
        values = Json::Parse(ReadFileIfPresent(file).value_or("{}")).AsObject();
    } catch (const std::exception& error) {
        LogWarning("Starting with empty preferences, as {} cannot be read: {}", file.filename().string(), error.what());
        // The login and the device's id live here: a later write must not take the only copy.
        MoveAsideAsDamaged(file);
    }
}

bool Preferences::HasKey(const std::string& key) const {
    return values.Find(key) != nullptr;
}

void Preferences::DeleteKey(const std::string& key) {
    if (values.Erase(key)) Write();
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const Json* found = values.Find(key);
    return found && found->IsNumber() ? SaturatingCast(found->AsDouble()) : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    values.Set(key, value);
    Write();
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const Json* found = values.Find(key);
    return found && found->IsString() ? found->AsString() : fallback;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values.Set(key, value);
    Write();
}

std::string Preferences::GetSecret(const std::string& key) const {
    const std::string sealed = GetString(key);
    if (sealed.empty()) return "";
    try {
        return cipher::Unseal(ReadFileIfPresent(keyFile).value_or(""), sealed).value_or("");
    } catch (const StorageError& error) {
        LogWarning("The preference {} stays sealed: {}", key, error.what());
        return "";
    }
}

void Preferences::SetSecret(const std::string& key, const std::string& value) {
    if (value.empty()) return SetString(key, "");
    std::string installKey = ReadFileIfPresent(keyFile).value_or("");
    if (installKey.size() != cipher::kKeySize) {
        installKey = cipher::NewKey();
        StagedFile(keyFile, installKey).Commit();
    }
    SetString(key, cipher::Seal(installKey, value));
}

void Preferences::Write() const {
    try {
        StagedFile(file, values.Dump()).Commit();
    } catch (const StorageError& error) {
        LogWarning("Preferences were not saved: {}", error.what());
    }
}

}  // namespace merrodale
