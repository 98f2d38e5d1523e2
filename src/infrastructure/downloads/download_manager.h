#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "infrastructure/downloads/download_handler.h"

namespace merrodale {

class DownloadProgress;

/// Gets the content packs onto the device: quietly, one at a time, on the tick; or at once behind the progress panel,
/// when the player is about to need one.
class DownloadManager : public Component {
public:
    DownloadManager(ContentPacks& packs, DownloadProgress& downloadProgress)
        : packs(packs), downloadProgress(downloadProgress) {}

    /// Ends when the size of every pack is known.
    Task<> Initialize(const std::vector<std::string>& keys);
    /// Ends when the pack is present, however many tries that takes.
    Task<> CheckAndForceDownload(std::string key);
    /// Starts the next background download, unless one is running. A pack that fails is tried again, ahead of the rest.
    void OnInterval();

    bool IsAllDownloaded() const;
    bool HasDownloadingRoomInBackground() const;

private:
    struct Entry {
        std::unique_ptr<DownloadHandler> handler;
        Task<> sizeCheck;
    };

    Entry& CreateDownloadHandler(const std::string& key);

    ContentPacks& packs;
    DownloadProgress& downloadProgress;
    std::vector<Entry> downloadHandlers;
};

}  // namespace merrodale
