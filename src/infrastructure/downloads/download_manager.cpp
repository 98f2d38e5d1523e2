/*
 * Keeps one handler per pack key and drives it in two ways. Initialize registers the keys and
 * gathers their size checks, after which OnInterval fetches missing packs in the background.
 * CheckAndForceDownload takes a single pack through the progress panel, and joins a background try
 * already running on the same handler.
 */
#include "infrastructure/downloads/download_manager.h"

#include <algorithm>

#include "infrastructure/downloads/download_progress.h"

namespace merrodale {

Task<> DownloadManager::Initialize(const std::vector<std::string>& keys) {
    std::vector<AnyTask> sizeChecks;
    sizeChecks.reserve(keys.size());
    for (const std::string& key : keys)
        sizeChecks.push_back(CreateDownloadHandler(key).sizeCheck);
    return WhenAll(sizeChecks);
}

Task<> DownloadManager::CheckAndForceDownload(std::string key) {
    const Entry& entry = CreateDownloadHandler(key);
    DownloadHandler& handler = *entry.handler;
    // The task is copied and the handler bound before waiting, because a key added meanwhile can
    // reallocate the vector and leave the entry reference dangling.
    const auto sizeCheck = entry.sizeCheck;
    co_await sizeCheck;
    if (handler.HasDownloaded || !handler.NeedDownload) co_return;
    const auto download = downloadProgress.ShowDownload(handler);
    co_await download;
}

void DownloadManager::OnInterval() {
    if (IsAllDownloaded() || HasDownloadingRoomInBackground()) return;
    const auto isMissing = [](const Entry& entry) { return !entry.handler->HasDownloaded; };
    // The search cannot come up empty, since the check above returned if no pack was missing. It
    // starts from the front, so a failed pack is found again first.
    std::ranges::find_if(downloadHandlers, isMissing)->handler->ExecuteDownloadTask();
}

bool DownloadManager::IsAllDownloaded() const {
    return std::ranges::all_of(downloadHandlers, [](const Entry& entry) { return entry.handler->HasDownloaded; });
}

bool DownloadManager::HasDownloadingRoomInBackground() const {
    return std::ranges::any_of(downloadHandlers, [](const Entry& entry) { return entry.handler->IsDownloading; });
}

DownloadManager::Entry& DownloadManager::CreateDownloadHandler(const std::string& key) {
    const auto existing =
        std::ranges::find(downloadHandlers, key, [](const Entry& entry) { return entry.handler->Key; });
    // A repeated key gets the existing entry, so its size check is started only once.
    if (existing != downloadHandlers.end()) return *existing;
    auto handler = std::make_unique<DownloadHandler>(GetScheduler(), packs, key);
    const auto sizeCheck = handler->Initialize();
    return downloadHandlers.emplace_back(Entry{std::move(handler), sizeCheck});
}

}  // namespace merrodale
