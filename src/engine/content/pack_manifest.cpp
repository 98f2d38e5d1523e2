/*
 * Reads, checks and writes the list of packs, and decides which asset paths a pack covers. The one
 * `Serialize` serves both directions, but its check applies to reading alone.
 */
#include "engine/content/pack_manifest.h"

#include <algorithm>

#include "engine/content/asset_library.h"
#include "engine/core/archive.h"
#include "engine/storage/durable_file.h"

namespace merrodale {
namespace {

constexpr const char* kManifest = "packs.json";

}  // namespace

void Pack::Serialize(Archive& archive) {
    ARCHIVE(archive, key, files, sha256, size);
    const bool isDigest = sha256.size() == 64 && sha256.find_first_not_of("0123456789abcdef") == std::string::npos;
    archive.Require(IsShipped() || (isDigest && size > 0), "a published pack needs a sha256 of 64 digits and a size");
}

bool Pack::Holds(const std::string& assetPath) const {
    // Two dots are refused anywhere in the path, so a name such as "a..b.json" belongs to no pack
    // either.
    if (assetPath.find("..") != std::string::npos || assetPath.starts_with('/')) return false;
    return std::ranges::any_of(files, [&](std::string_view file) {
        return file.ends_with('*') ? assetPath.starts_with(file.substr(0, file.size() - 1)) : assetPath == file;
    });
}

std::vector<Pack> ReadPackManifest(const AssetLibrary& assets) {
    const Json manifest = assets.ReadJson(kManifest);
    return Within(kManifest, [&] { return FromJson<std::vector<Pack>>(manifest, UnknownMembers::Refuse); });
}

void WritePackManifest(const std::filesystem::path& assetsFolder, const std::vector<Pack>& packs) {
    StagedFile(assetsFolder / kManifest, ToJson(packs).Dump()).Commit();
}

}  // namespace merrodale
