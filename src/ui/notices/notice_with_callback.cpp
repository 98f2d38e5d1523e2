/*
 * Shows requests one at a time from a queue whose front is the one on screen. A request stays
 * there until its dialog has finished closing, so one that arrives meanwhile waits.
 */
#include "ui/notices/notice_with_callback.h"

#include "engine/widgets/text.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void NoticeWithCallback::OnShow(const NoticeWithCallbackSEArg& request) {
    requests.push_back(request);
    // A size of 1 means that nothing was showing or still closing.
    if (requests.size() == 1) ShowFirst();
}

Task<> NoticeWithCallback::OnClose() {
    // Between scenes there is no input block to stop a second tap.
    if (!dialogShow->IsOpen()) co_return;
    const auto closing = dialogShow->OnClosePlay();
    co_await closing;
    // Copied out because pop_front destroys the request. It is completed last, so whoever was
    // waiting finds the queue already moved on.
    const Answer<bool> tsc = requests.front().Tsc;
    requests.pop_front();
    if (!requests.empty()) ShowFirst();
    tsc.Complete(true);
}

void NoticeWithCallback::ShowFirst() {
    textContent->SetText(requests.front().Content);
    textButton->SetText(requests.front().ContentButton.value_or(Translate("notice_tip_1")));
    dialogShow->OnShowPlay();
}

}  // namespace merrodale
