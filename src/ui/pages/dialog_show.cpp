/*
 * Plays a page's entrance and exit as one joined sequence, which the next show or close replaces.
 * OnShow runs the hook and then the entrance; OnClose starts the exit, tells the stack and then
 * runs the one-shot follow-up. While isClosing is set the node is still active, but IsOpen already
 * answers false.
 */
#include "ui/pages/dialog_show.h"

#include <utility>

#include "engine/widgets/graphic.h"
#include "ui/pages/input_block.h"

namespace merrodale {
namespace {

constexpr float kSeconds = 0.3f;
constexpr float kSlideDistance = 300;

}  // namespace

void DialogShow::OnShow() {
    if (const auto hook = OnShowAction) hook();
    OnShowPlay();
}

void DialogShow::OnShowPlay() {
    if (std::exchange(isClosing, false)) SetActive(false);
    SetActive(true);
    if (!IsOpen()) return;  // It closed itself on being enabled.

    StartAnimation(true);
    if (imageMask != nullptr) imageMask->color = Color().WithAlpha(0);
    if (main == nullptr) return;
    main->SetOpacity(useScaleShow ? 1 : 0);
    if (useScaleShow) main->SetLocalScale(0);
    const Tween entrance = useScaleShow ? Tween::Scale(*main, 1, kSeconds) : Tween::Fade(*main, 1, kSeconds);
    animation.Join(entrance.SetEase(Ease::OutBack));
}

void DialogShow::OnClose() {
    if (!canClose) return;
    // Closing first means that an action which shows this page again has the last word.
    OnClosePlay();
    if (const auto tellStack = OnCloseAction) tellStack(UIType);
    // Emptied before the call, so that a follow-up which sets a new AfterCloseAction does not have
    // it wiped afterwards.
    if (const auto after = std::exchange(AfterCloseAction, nullptr)) after();
}

Task<> DialogShow::OnClosePlay() {
    // A second close during the exit gets the running animation's task instead of starting over.
    if (!IsOpen()) return animation.AsTask();
    isClosing = true;
    StartAnimation(false);
    if (main != nullptr) animation.Join(Tween::Fade(*main, 0, kSeconds));
    animation.OnComplete([this] {
        isClosing = false;
        SetActive(false);
    });
    return animation.AsTask();
}

bool DialogShow::IsOpen() const {
    return GetNode().IsActive() && !isClosing;
}

void DialogShow::StartAnimation(bool isShow) {
    const Tween interrupted = std::exchange(animation, Tween::Sequence(*this));
    // The new hold is taken before the old sequence is killed below. The count then goes 1, 2, 1
    // and not 1, 0, 1, so taps stay blocked across the change.
    InputBlock::ExecuteTask(GetEngine(), animation.AsTask());
    if (imageMask != nullptr) animation.Join(Tween::To(*imageMask, imageMask->color.a, isShow ? 1 : 0, kSeconds));
    Slide(top, kUp, isShow);
    Slide(bottom, -kUp, isShow);
    Slide(left, -kRight, isShow);
    Slide(right, kRight, isShow);
    interrupted.Kill();
}

void DialogShow::Slide(Node* panel, Vec3 side, bool isShow) const {
    if (panel == nullptr) return;
    const Vec3 away = side * kSlideDistance;
    panel->SetLocalPosition(isShow ? away : Vec3(0));
    panel->SetOpacity(isShow ? 0 : 1);
    animation.Join(Tween::LocalMove(*panel, isShow ? Vec3(0) : away, kSeconds))
        .Join(Tween::Fade(*panel, isShow ? 1 : 0, kSeconds));
}

}  // namespace merrodale
