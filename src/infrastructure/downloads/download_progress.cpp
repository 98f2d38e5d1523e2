/*
 * Shows a download's progress and repeats failed tries until the pack arrives. ShowDownload stores
 * the handler, shows the panel and waits for the retry loop, while OnUpdate copies the running
 * try's figures to the widgets.
 */
#include "infrastructure/downloads/download_progress.h"

#include "engine/content/content_packs.h"
#include "engine/core/numbers.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "infrastructure/downloads/download_handler.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/reports/feishu_manager.h"

namespace merrodale {

Task<> DownloadProgress::ShowDownload(Handle<DownloadHandler> handler) {
    // Set before the panel is activated, because OnUpdate dereferences it.
    downloadHandler = handler;
    SetProgress(0, 0);
    SetActive(true);
    const auto tries = ExecuteDownloadTaskHandle();
    co_await tries;
    SetProgress(1, 0);
    SetActive(false);
}

Task<> DownloadProgress::ExecuteDownloadTaskHandle() {
    while (true) {
        const auto attempt = downloadHandler->ExecuteDownloadTask();
        co_await attempt;
        if (downloadHandler->HasDownloaded) co_return;
        const auto noticeClosed = ExplainFailure();
        co_await noticeClosed;
    }
}

void DownloadProgress::OnUpdate(float) {
    // Between tries the handle is null, and the bar keeps its last value.
    const auto& download = downloadHandler->downloadHandle;
    if (download && download->TotalBytes() > 0) SetProgress(download->Fraction(), download->TotalBytes());
}

Task<bool> DownloadProgress::ExplainFailure() const {
    const std::string& error = downloadHandler->ExceptionMessage;
    feishu.SendFeishuNetworkErrorMessage(Format("[ContentPacks] Download Error:{0}:{1}", downloadHandler->Key, error));

    // The cause is told by matching this text in the error; any other message gets the network
    // notice.
    const bool isDiskFull = error.find("Unable to write data") != std::string::npos;
    const Answer<bool> closed;
    noticeWithCallbackSE.Raise(
        {Translate(isDiskFull ? "NOTICE.DISK_FULL" : "NOTICE.NETWORK_CHECK"), closed, Translate("notice_tip_7")});
    return closed.AsTask();
}

void DownloadProgress::SetProgress(float fraction, std::int64_t totalBytes) const {
    // With 1000 bytes in total, a fraction of 0.25 shows 250 as received. The cast saturates
    // because the product is a float, which can round beyond the integer range.
    const auto received = SaturatingCast<std::int64_t>(RoundHalfEven(static_cast<float>(totalBytes) * fraction));
    progress->value = fraction;
    // A total of zero means that the size is unknown or no longer matters, so the label is hidden.
    textSize->SetActive(totalBytes != 0);
    textSize->SetText(Format("{0}/{1}", ToSizeString(received, 1), ToSizeString(totalBytes, 1)));
}

}  // namespace merrodale
