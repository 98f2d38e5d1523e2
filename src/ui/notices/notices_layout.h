#pragma once

// Each of these adds a layer to a canvas. The layer itself stays active, and hears its channel; what it shows is a
// child.

#include <string>

#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

void AddNotice(Node& canvas, Channel<std::string>& noticeSE);
/// The notice of the save: of one that failed, and of a file that could not be read at the start. Both channels carry a
/// text key.
void AddSaveNotice(Node& canvas, Channel<std::string>& saveFailedSE, Channel<std::string>& loadFailedSE);
void AddNoticeWithCallback(Node& canvas, NoticeWithCallbackSE& noticeWithCallbackSE);
void AddToast(Node& canvas, Channel<std::string>& toastSE);
void AddTipsInfo(Node& canvas, ShowTipsSE& showTipsSE);

}  // namespace merrodale
