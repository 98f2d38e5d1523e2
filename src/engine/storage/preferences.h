#pragma once

#include <filesystem>
#include <string>

#include "engine/core/json.h"

namespace merrodale {

/// Small keyed values in the data folder's preferences.json, written through at every change. Nothing here is worth
/// stopping the game for: a file that cannot be read or written costs a warning (an unreadable one is first kept as
/// preferences.json.damaged-N), and a value of the wrong kind reads as absent.
class Preferences {
public:
    explicit Preferences(const std::filesystem::path& folder);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);

    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, const std::string& value);

    /// Encrypted under a random key that is made on first use and never leaves this install's install.key. A secret
    /// that is absent, was tampered with or has lost its key reads as empty. SetSecret throws StorageError when no key
    /// can be stored.
    std::string GetSecret(const std::string& key) const;
    void SetSecret(const std::string& key, const std::string& value);

private:
    void Write() const;

    std::filesystem::path file;
    std::filesystem::path keyFile;
    Json values = Json::Object();
};

}  // namespace merrodale
