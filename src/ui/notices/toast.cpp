/*
 * Shows a notice by running one fade-in, hold and fade-out sequence, about 2.2 seconds in all, and
 * hides the banner at the end.
 */
#include "ui/notices/toast.h"

#include "engine/scene/node.h"
#include "engine/widgets/text.h"

namespace merrodale {

void Toast::OnShow(const std::string& content) {
    constexpr float kFadeSeconds = 0.35f;
    constexpr float kStaySeconds = 1.5f;
    textToast->SetText(content);
    banner->SetActive(true);
    banner->SetOpacity(0);
    // Otherwise an earlier notice's completion could hide the banner under the new text.
    sequence.Kill();
    sequence = Tween::Sequence(*this)
                   .Append(Tween::Fade(*banner, 1, kFadeSeconds))
                   .AppendInterval(kStaySeconds)
                   .Append(Tween::Fade(*banner, 0, kFadeSeconds))
                   .OnComplete([this] { banner->SetActive(false); });
}

}  // namespace merrodale
