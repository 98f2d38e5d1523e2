#pragma once

#include <filesystem>
#include <string>

#include "engine/core/ordered_map.h"
#include "services/backend/backend_settings.h"

namespace merrodale {

class Archive;

/// What whoever runs the game may set in the data folder's settings.json. Everything is empty by default, and then
/// the game makes no network request.
struct AppSettings {
    static constexpr char kFileName[] = "settings.json";

    /// The defaults when there is no file. Throws, naming the file and the field, for one that cannot be read.
    static AppSettings Load(const std::filesystem::path& dataFolder);

    void Serialize(Archive& archive);

    std::string webhookAddress;
    std::string contentAddress;
    std::string GAME_PRIVACY_URL;
    std::string GAME_TOS_URL;
    std::string mailAddress;
    BackendSettings backend;
    /// What the desktop host answers when asked for a remote value: a text as it stands, anything else as JSON.
    OrderedMap<std::string, std::string> remote;
};

}  // namespace merrodale
