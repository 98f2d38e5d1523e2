#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace merrodale {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's text files, by their path below assets/ ("tables/ShopConfig.json"). It keeps nothing in memory: whoever
/// makes something of a file caches that.
class AssetLibrary {
public:
    explicit AssetLibrary(std::filesystem::path root);

    /// Adds a folder that is searched after those before it, such as the one that holds downloaded packs.
    void AddRoot(std::filesystem::path root);

    bool Exists(std::string_view path) const;
    /// Throws AssetError when there is no such file.
    std::string ReadText(std::string_view path) const;
    /// A JsonError names the file.
    Json ReadJson(std::string_view path) const;
    /// The paths of the files in `folder` and below it that end in `extension`, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    std::vector<std::filesystem::path> roots;
};

}  // namespace merrodale
