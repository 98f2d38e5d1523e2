#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"

namespace merrodale {

class ContentPacks;
class PackDownload;

/// What this run knows about one content pack. Nothing of it is saved.
class DownloadHandler : public Owner {
public:
    DownloadHandler(Scheduler& scheduler, ContentPacks& packs, std::string key);

    /// Finds out whether there is anything to fetch.
    Task<> Initialize();
    /// One try. A second caller waits for the try that is running.
    Task<> ExecuteDownloadTask();

    const std::string Key;
    bool HasDownloaded = false;
    bool IsDownloading = false;
    bool NeedDownload = false;
    std::string ExceptionMessage;
    /// The running try, if any.
    std::shared_ptr<const PackDownload> downloadHandle;

private:
    ContentPacks& packs;
};

}  // namespace merrodale
