#pragma once

#include <cstdint>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class DownloadHandler;
class FeishuManager;
class Slider;
class Text;

/// The panel of a download that the player is waiting for. Each failed try is reported and explained in a notice, and
/// closing the notice starts the next; there is no way on without the pack.
class DownloadProgress : public Component {
public:
    DownloadProgress(const FeishuManager& feishu, NoticeWithCallbackSE& noticeWithCallbackSE)
        : feishu(feishu), noticeWithCallbackSE(noticeWithCallbackSE) {}

    /// Ends when the pack has downloaded.
    Task<> ShowDownload(Handle<DownloadHandler> handler);
    void OnUpdate(float deltaTime) override;

    Text* textSize = nullptr;
    Slider* progress = nullptr;

private:
    /// Tries until it succeeds.
    Task<> ExecuteDownloadTaskHandle();
    Task<bool> ExplainFailure() const;
    void SetProgress(float fraction, std::int64_t totalBytes) const;

    const FeishuManager& feishu;
    NoticeWithCallbackSE& noticeWithCallbackSE;
    Handle<DownloadHandler> downloadHandler;
};

}  // namespace merrodale
