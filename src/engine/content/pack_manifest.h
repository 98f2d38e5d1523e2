#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace merrodale {

class Archive;
class AssetLibrary;

/// A named set of asset files that a release may leave out, to be fetched when it is needed.
struct Pack {
    std::string key;
    /// Paths under the assets folder. One that ends in * stands for every file whose path begins so.
    std::vector<std::string> files;
    /// Of the published bundle. Both are unset while the pack ships with the game, so editing it outdates nothing.
    std::string sha256;
    int64_t size = 0;

    void Serialize(Archive& archive);
    bool IsShipped() const { return sha256.empty(); }
    bool Holds(const std::string& assetPath) const;
    std::string BundleName() const { return sha256 + ".pack"; }
};

/// The packs.json of an assets folder. Throws when it is missing or malformed.
std::vector<Pack> ReadPackManifest(const AssetLibrary& assets);
void WritePackManifest(const std::filesystem::path& assetsFolder, const std::vector<Pack>& packs);

}  // namespace merrodale
