/*
 * Sets the text before the dialog starts to open; nothing is queued, so the latest text wins.
 */
#include "ui/notices/notice.h"

#include "engine/widgets/text.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void Notice::OnShow(const std::string& content) const {
    textContent->SetText(content);
    dialogShow->OnShowPlay();
}

}  // namespace merrodale
