#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>

namespace merrodale::playtest {

/// How a played game is set up; the command line's options.
struct Options {
    /// Empty for a fresh temporary folder.
    std::filesystem::path dataFolder;
    /// Copied in as the save before the start.
    std::filesystem::path save;
    /// Empty for the project's own.
    std::filesystem::path assets;
    int64_t clock = 1772357400;  // 2026-03-01 09:30 UTC
    uint64_t seed = 1;
    glm::ivec2 size{540, 960};
    bool debug = false;
    /// Copies the game's log to standard error.
    bool verbose = false;
};

}  // namespace merrodale::playtest
