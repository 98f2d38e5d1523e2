/*
 * Tracks one pack's size check and download tries, letting callers that overlap share a single
 * try.
 */
#include "infrastructure/downloads/download_handler.h"

#include "engine/content/content_packs.h"

namespace merrodale {

DownloadHandler::DownloadHandler(Scheduler& scheduler, ContentPacks& packs, std::string key)
    : Owner(scheduler), Key(std::move(key)), packs(packs) {}

Task<> DownloadHandler::Initialize() {
    const auto query = packs.GetDownloadSize(Key);
    const std::int64_t size = co_await query;
    NeedDownload = size > 0;
}

Task<> DownloadHandler::ExecuteDownloadTask() {
    if (!IsDownloading) downloadHandle = packs.Download(Key);
    IsDownloading = true;
    // Each caller holds its own shared copy, because the first to resume resets the field while
    // others may still have the result to read.
    const auto download = downloadHandle;
    const auto done = download->Done();
    co_await done;

    HasDownloaded = download->Succeeded();
    if (!HasDownloaded) ExceptionMessage = download->Error();
    downloadHandle.reset();
    IsDownloading = false;
}

}  // namespace merrodale
