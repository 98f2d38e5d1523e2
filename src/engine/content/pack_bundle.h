#pragma once

#include <filesystem>
#include <string>

#include "engine/content/pack_manifest.h"

/// A pack travels as one bundle: a JSON object from asset path to the file's text, named after its SHA-256.
namespace merrodale {

/// Splits a release in two. `slimAssets` gets a copy of `assets` without the packs' files, and a manifest that holds
/// the bundles' digests; `bundles` gets what the content server is to serve. A pack that holds no file stays shipped.
/// Neither folder may exist yet.
void PublishPacks(const std::filesystem::path& assets, const std::filesystem::path& slimAssets,
                  const std::filesystem::path& bundles);

/// Checks a bundle against the manifest and unpacks it as `folder`, which appears whole or not at all. Throws
/// StorageError when the disk refuses and another exception when the bundle is not the pack.
void InstallBundle(const Pack& pack, const std::string& bundle, const std::filesystem::path& folder);

}  // namespace merrodale
