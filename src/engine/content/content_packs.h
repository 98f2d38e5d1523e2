#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/pack_manifest.h"
#include "engine/core/task.h"

namespace merrodale {

class Http;

/// One try at fetching a pack. Dropping the pointer releases it; the transfer goes on regardless.
class PackDownload {
public:
    /// Ends when the try does, well or badly, and never fails. Any number may await it.
    Task<> Done() const { return done.AsTask(); }
    bool Succeeded() const { return done.IsDone() && error.empty(); }
    /// Empty unless it failed. It contains "Unable to write data" when the disk was at fault.
    const std::string& Error() const { return error; }
    /// 0 for a pack that was present.
    int64_t TotalBytes() const { return totalBytes; }
    float Fraction() const;

private:
    friend class ContentPacks;

    Answer<> done;
    std::string error;
    int64_t totalBytes = 0;
    int64_t receivedBytes = 0;
};

/// Makes the packs of assets/packs.json present. One that ships with the game always is. One that was published apart
/// (tools/publish) is fetched from the content address, checked against the manifest's SHA-256 and moved whole into
/// the data folder, where the asset library finds its files from then on. Only the manifest names files and folders.
class ContentPacks : public Owner {
public:
    ContentPacks(Scheduler& scheduler, AssetLibrary& assets, Http& http, const std::filesystem::path& dataFolder,
                 std::string contentAddress);

    /// The bytes still to fetch, on a later frame: 0 for a pack that is present. Both throw for an unknown key.
    Task<int64_t> GetDownloadSize(std::string key);
    /// Already done for a pack that is present. Asking for one that is on its way gives the running download.
    std::shared_ptr<const PackDownload> Download(const std::string& key);

private:
    const Pack& Require(const std::string& key) const;
    bool IsPresent(const Pack& pack) const;
    Task<> Fetch(Pack pack, std::shared_ptr<PackDownload> download);
    std::string Install(const Pack& pack, const std::string& bundle);

    AssetLibrary& assets;
    Http& http;
    std::filesystem::path folder;
    std::string contentAddress;
    std::vector<Pack> packs;
    std::map<std::string, std::shared_ptr<PackDownload>> running;
};

}  // namespace merrodale
