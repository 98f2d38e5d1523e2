#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/build_info.h"
#include "infrastructure/config/app_settings.h"

namespace merrodale {

class Clock;
class SteadyClock;
class Http;
class NativeHost;
class Platform;

/// Everything that a game takes from the world around it. What is referred to must outlive the game. The same seed,
/// clock and input give the same save file.
struct Outside {
    Clock& clock;
    /// Measures the time played, which every countdown loses, whatever `clock` does.
    SteadyClock& playedClock;
    Http& http;
    Platform& platform;
    NativeHost& host;
    /// Holds the save file, the preferences and downloaded packs.
    std::filesystem::path dataFolder;
    AppSettings settings;
    std::uint64_t seed = 1;
    bool isDebugBuild = false;
    std::filesystem::path assetFolder = build_info::ProjectRoot() / "assets";
};

}  // namespace merrodale
