/*
 * Moves packs between loose files and single bundles: publishing packs the files of a release,
 * installing unpacks a bundle that was fetched. The manifest entry ties the two together, since
 * publishing records the SHA-256 of the exact bundle text and installing compares with it before
 * parsing anything. Both ask `Pack::Holds` which files belong to a pack.
 */
#include "engine/content/pack_bundle.h"

#include <set>

#include "engine/content/asset_library.h"
#include "engine/net/digest.h"
#include "engine/storage/durable_file.h"

namespace merrodale {

namespace fs = std::filesystem;

void PublishPacks(const fs::path& assets, const fs::path& slimAssets, const fs::path& bundles) {
    for (const fs::path& folder : {slimAssets, bundles}) {
        if (fs::exists(folder)) throw StorageError(folder.string() + " exists already");
    }
    std::vector<Pack> packs = ReadPackManifest(AssetLibrary(assets));
    std::set<std::string> files;  // Sorted, so that the same files always give the same digest.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(assets).generic_string());
    }
    fs::create_directories(bundles);
    fs::create_directories(slimAssets);
    fs::copy(assets, slimAssets, fs::copy_options::recursive);

    for (Pack& pack : packs) {
        Json::Object contents;
        for (const std::string& file : files) {
            if (!pack.Holds(file)) continue;
            // The text comes from `assets`, not from the slim copy, so a file that two packs hold
            // goes into both bundles. The second removal then finds nothing, which `fs::remove`
            // reports without throwing.
            contents.emplace_back(file, ReadFileIfPresent(assets / file).value());
            fs::remove(slimAssets / file);
        }
        if (contents.empty()) continue;
        const std::string bundle = Json(contents).Dump();
        pack.sha256 = Sha256Hex(bundle);
        pack.size = std::ssize(bundle);
        StagedFile(bundles / pack.BundleName(), bundle).Commit();
    }
    // Written last, over the copied manifest, because the digests and sizes are known only once
    // the bundles exist.
    WritePackManifest(slimAssets, packs);
}

void InstallBundle(const Pack& pack, const std::string& bundle, const fs::path& folder) {
    if (Sha256Hex(bundle) != pack.sha256) throw std::runtime_error("The download does not match its SHA-256");
    const Json contents = Json::Parse(bundle);
    for (const auto& [file, text] : contents.AsObject()) {
        // Every name is checked before the first write. `Holds` refuses a leading slash, which
        // would make `partial / file` drop `partial` altogether.
        if (!pack.Holds(file) || !text.IsString()) throw std::runtime_error("The download holds a foreign file");
    }

    const fs::path partial = folder.string() + ".partial";
    try {
        // Remains of an interrupted installation would otherwise end up among the new files.
        fs::remove_all(partial);
        for (const auto& [file, text] : contents.AsObject()) {
            fs::create_directories((partial / file).parent_path());
            StagedFile(partial / file, text.AsString()).Commit();
        }
        fs::rename(partial, folder);
        SyncFolder(folder.parent_path());
    } catch (const std::runtime_error& error) {
        // `filesystem_error` is a `runtime_error` too, so it lands here. The clean-up takes an
        // error code so that its own failure can't replace the one being reported.
        std::error_code ignored;
        fs::remove_all(partial, ignored);
        throw StorageError(error.what());
    }
}

}  // namespace merrodale
