/*
 * Looks files up in a list of root folders, in the order they were added. ReadText takes the first
 * root where the file opens, so an earlier root hides the same path in a later one, while List
 * merges them all. Every call goes to the disk, so a new root counts from the next call on.
 */
#include "engine/content/asset_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace merrodale {

namespace fs = std::filesystem;

AssetLibrary::AssetLibrary(fs::path root) {
    AddRoot(std::move(root));
}

void AssetLibrary::AddRoot(fs::path root) {
    roots.push_back(std::move(root));
}

bool AssetLibrary::Exists(std::string_view path) const {
    return std::ranges::any_of(roots, [path](const fs::path& root) { return fs::is_regular_file(root / path); });
}

std::string AssetLibrary::ReadText(std::string_view path) const {
    for (const fs::path& root : roots) {
        const std::ifstream file(root / path, std::ios::binary);
        if (!file) continue;
        std::ostringstream text;
        text << file.rdbuf();
        return std::move(text).str();
    }
    throw AssetError(fmt::format("the asset {} cannot be read", path));
}

Json AssetLibrary::ReadJson(std::string_view path) const {
    return Within(path, [&] { return Json::Parse(ReadText(path)); });
}

std::vector<std::string> AssetLibrary::List(std::string_view folder, std::string_view extension) const {
    // Sorts the paths and keeps just one of those that several roots share.
    std::set<std::string> paths;
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() == extension) paths.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace merrodale
