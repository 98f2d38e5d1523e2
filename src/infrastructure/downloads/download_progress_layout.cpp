/*
 * Assembles the download panel and connects its widgets to the component that updates them.
 */
#include "infrastructure/downloads/download_progress_layout.h"

#include "engine/widgets/canvas.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/downloads/download_progress.h"
#include "infrastructure/rules.h"
#include "ui/canvas_order.h"
#include "ui/kit/kit.h"

namespace merrodale {

DownloadProgress& BuildDownloadProgress(Node& root, Rules& rules, Channels& channels) {
    using namespace kit;
    Node& canvas = root.AddChild("DownloadProgress");
    // Hidden until ShowDownload activates it, since the panel has no handler to read before then.
    canvas.SetActive(false);
    canvas.Add<Canvas>(canvas_order::kDownload);
    auto& panel = canvas.Add<DownloadProgress>(rules.Get<FeishuManager>(), channels.noticeWithCallbackSE);
    // The Into calls fill the panel's text and slider pointers, which start null and which
    // SetProgress dereferences, so both must stay when the layout changes.
    Build(canvas, Backdrop(),
          Card(kPaper, Icon("download", 180), Heading("download_title"), Body("download_tip"),
               ProgressBar(kGreen, Outlined().Into(panel.textSize)).Into(panel.progress))
              .Width(880)
              .Padding({56, 48, 56, 56})
              .Gap(24)
              .Anchored(Align::kCenter, Align::kCenter));
    return panel;
}

}  // namespace merrodale
