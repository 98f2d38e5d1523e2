/*
 * Finds out which packs are on disk, downloads others on request and opens their files to the
 * AssetLibrary. The constructor adds the folders of packs already there. Download starts Fetch,
 * which awaits the reply, lets Install unpack it and add its folder, and then completes the
 * PackDownload that callers watch. `running` holds a download only while it is under way, so
 * asking again after a failure starts afresh.
 */
#include "engine/content/content_packs.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/asset_library.h"
#include "engine/content/pack_bundle.h"
#include "engine/core/numbers.h"
#include "engine/net/http.h"
#include "engine/storage/durable_file.h"

namespace merrodale {

float PackDownload::Fraction() const {
    return merrodale::Fraction(static_cast<double>(receivedBytes), static_cast<double>(totalBytes));
}

ContentPacks::ContentPacks(Scheduler& scheduler, AssetLibrary& assets, Http& http,
                           const std::filesystem::path& dataFolder, std::string contentAddress)
    : Owner(scheduler),
      assets(assets),
      http(http),
      folder(dataFolder / "packs"),
      contentAddress(std::move(contentAddress)),
      packs(ReadPackManifest(assets)) {
    for (const Pack& pack : packs) {
        // IsPresent is true of shipped packs as well, which need no folder here, so they are ruled
        // out first.
        if (!pack.IsShipped() && IsPresent(pack)) assets.AddRoot(folder / pack.sha256);
    }
}

Task<int64_t> ContentPacks::GetDownloadSize(std::string key) {
    const Pack& pack = Require(key);
    co_await NextFrame();
    // Tested after the wait, so a pack installed in the meantime counts as 0.
    co_return IsPresent(pack) ? 0 : pack.size;
}

std::shared_ptr<const PackDownload> ContentPacks::Download(const std::string& key) {
    // Callers who ask for the same key meanwhile share one download and its progress.
    if (const auto found = running.find(key); found != running.end()) return found->second;
    const Pack& pack = Require(key);
    auto download = std::make_shared<PackDownload>();
    if (IsPresent(pack)) {
        download->done.Complete();
    } else {
        download->totalBytes = pack.size;
        // Entered before Fetch starts, because Fetch erases the entry when it ends.
        running[key] = download;
        Fetch(pack, download);
    }
    return download;
}

const Pack& ContentPacks::Require(const std::string& key) const {
    const auto found = std::ranges::find(packs, key, &Pack::key);
    if (found == packs.end()) throw AssetError(fmt::format("packs.json has no pack \"{}\"", key));
    return *found;
}

/// The folder bears the digest, so a pack that a new release has changed reads as absent.
bool ContentPacks::IsPresent(const Pack& pack) const {
    // With an error code, a failed query reads as absent instead of throwing.
    std::error_code ignored;
    return pack.IsShipped() || std::filesystem::is_directory(folder / pack.sha256, ignored);
}

// Both parameters are taken by value, so they last across the waits whatever becomes of the
// caller's.
Task<> ContentPacks::Fetch(Pack pack, std::shared_ptr<PackDownload> download) {
    if (contentAddress.empty()) {
        co_await NextFrame();
        download->error = "No content address is set";
    } else {
        auto sending = http.Send({.url = JoinUrl(contentAddress, pack.BundleName()),
                                  .timeoutSeconds = 0,
                                  .maxReplyBytes = pack.size,
                                  .followRedirects = true,
                                  .onProgress = [download](int64_t bytes) { download->receivedBytes = bytes; }});
        const HttpResponse reply = co_await sending;
        if (reply.IsSuccess()) {
            download->error = Install(pack, reply.body);
        } else {
            download->error = reply.status >= 300 ? fmt::format("HTTP status {}", reply.status) : reply.error;
        }
    }
    // Erased before `done` completes, so code that resumes on it and calls Download again does not
    // get this finished object back.
    running.erase(pack.key);
    download->done.Complete();
}

/// Gives the reason when it fails.
std::string ContentPacks::Install(const Pack& pack, const std::string& bundle) {
    // Failures become text here so that Fetch goes on to complete `done`; an exception let through
    // would leave those waiting stuck.
    try {
        // Two packs of the same files share a folder.
        if (!IsPresent(pack)) {
            // What stands in for the folder, a link above all, is kept aside as it is, and never written through.
            if (Exists(folder) && !std::filesystem::is_directory(std::filesystem::symlink_status(folder))) {
                MoveAsideAsDamaged(folder);
            }
            InstallBundle(pack, bundle, folder / pack.sha256);
        }
    } catch (const StorageError& error) {
        return fmt::format("Unable to write data: {}", error.what());
    } catch (const std::exception& error) {
        return error.what();
    }
    // Reached only when the folder is in place, whether just installed or already there through
    // another pack with the same digest.
    assets.AddRoot(folder / pack.sha256);
    return "";
}

}  // namespace merrodale
