/*
 * Builds the layers that lie over the pages and connects each to its channel. Each function adds a
 * named child with its component, builds the visible part beneath it, and lets Into fill the
 * component's pointers. Listen comes last, because the handlers use those pointers without
 * checking them.
 */
#include "ui/notices/notices_layout.h"

#include "engine/scene/listener.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/notices/notice.h"
#include "ui/notices/notice_with_callback.h"
#include "ui/notices/tips_info.h"
#include "ui/notices/toast.h"
#include "ui/pages/dialog_show.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {
namespace {

using namespace kit;

// `textContent` is a reference to the caller's own pointer, which Into fills as the dialog is
// built. The Frame is a temporary, but the DialogShow it refers to is not part of it, so the
// reference can be handed on.
DialogShow& AddNoticeDialog(Node& layer, const char* icon, Text*& textContent, Element button) {
    Node& dialog = layer.AddChild("Dialog");
    // Keeps the dialog out of sight until its first showing.
    dialog.SetActive(false);
    return Dialog(dialog, Header("notice_title").WithoutClose(), Picture(icon, 220),
                  Body().FontSize(44).Margin({20, 0, 20, 16}).Into(textContent),
                  button.Named("Confirm").MinSize(420, 130).Anchored(Align::kCenter))
        .show;
}

Notice& AddPlainNotice(Node& canvas, const char* name, const char* icon) {
    auto& notice = canvas.AddChild(name).Add<Notice>();
    // The button is made before `dialogShow` has a value. That works because the lambda holds the
    // notice and reads the pointer only when tapped.
    notice.dialogShow = &AddNoticeDialog(
        notice.GetNode(), icon, notice.textContent,
        kit::Button(kGreen, Heading("notice_tip_1")).OnTap([&notice] { notice.dialogShow->OnClose(); }));
    return notice;
}

}  // namespace

// The channel's string is shown as it comes, without translation, unlike in AddSaveNotice.
void AddNotice(Node& canvas, Channel<std::string>& noticeSE) {
    Listen(noticeSE, AddPlainNotice(canvas, "Notice", "info"), &Notice::OnShow);
}

void AddSaveNotice(Node& canvas, Channel<std::string>& saveFailedSE, Channel<std::string>& loadFailedSE) {
    // Both channels share one dialog, so a second failure replaces the text of the first.
    Notice& notice = AddPlainNotice(canvas, "SaveNotice", "alert");
    // Notice::OnShow takes finished text, so the key is translated here.
    const auto show = [&notice](const std::string& key) { notice.OnShow(notice.Translate(key)); };
    Listen(notice.GetNode(), saveFailedSE, show);
    Listen(notice.GetNode(), loadFailedSE, show);
}

void AddNoticeWithCallback(Node& canvas, NoticeWithCallbackSE& noticeWithCallbackSE) {
    auto& notice = canvas.AddChild("NoticeWithCallback").Add<NoticeWithCallback>();
    // The button's Heading has no key: ShowFirst writes its text for each request, which may bring
    // its own.
    notice.dialogShow =
        &AddNoticeDialog(notice.GetNode(), "alert", notice.textContent,
                         kit::Button(kGreen, Heading().Into(notice.textButton)).OnTap([&notice] { notice.OnClose(); }));
    Listen(noticeWithCallbackSE, notice, &NoticeWithCallback::OnShow);
}

void AddToast(Node& canvas, Channel<std::string>& toastSE) {
    auto& toast = canvas.AddChild("Toast").Add<Toast>();
    // A Label does not wrap by itself; with Wrapping and the limit of 960, a long message takes
    // more lines instead of running off the screen.
    Row(Icon("info", 76), Label().FontSize(44).Wrapping().Into(toast.textToast))
        .Named("Banner")
        .Plated(kIndigo, Finish::kCard, 48)
        .Padding({32, 28, 44, 34})
        .Gap(22)
        .MaxWidth(960)
        .Pinned(0.5f, 0.3f)
        .Passing()
        .Hidden()
        .Into(toast.banner)
        .Build(toast.GetNode());
    Listen(toastSE, toast, &Toast::OnShow);
}

void AddTipsInfo(Node& canvas, ShowTipsSE& showTipsSE) {
    auto& tips = canvas.AddChild("TipsInfo").Add<TipsInfo>();
    // The bubble lies inside "Dismiss", so switching `infoBG` on or off does the same for both. It
    // is pinned to the middle because TipsInfo places it by coordinates that count from there.
    // With its padding it grows to at most 880 wide.
    Stack(Stack(Body().MaxWidth(TipsInfo::TIPS_MAX_WIDTH).Into(tips.content))
              .Named("Bubble")
              .Plated(kNavy, Finish::kButton, 36)
              .Padding({40, 28, 40, 38})
              .Pinned(0.5f, 0.5f)
              .Passing()
              .Into(tips.infoRoot))
        .Named("Dismiss")
        .Hidden()
        .Into(tips.infoBG)
        .Build(tips.GetNode());
    // Has to follow Build, since `infoBG` is null until then.
    tips.infoBG->Add<ClickTrigger>().OnClick.Subscribe(tips, [&tips] { tips.OnClose(); });
    Listen(showTipsSE, tips, &TipsInfo::SetTips);
}

}  // namespace merrodale
