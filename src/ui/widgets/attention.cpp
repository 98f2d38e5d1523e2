/*
 * Gives nodes small motions that draw the eye. The components that act on enabling first put their
 * node, text or image back to a start state, so that one hidden and shown again begins afresh.
 * ToggleAnimation reacts to its toggle instead, and AutoRotate turns its node on each update.
 */
#include "ui/widgets/attention.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace merrodale {

void HorizontallyShow::OnEnable() {
    constexpr float kDistance = 300;
    constexpr float kSeconds = 0.3f;
    Node& node = GetNode();
    // Stored on the first enabling only. A node hidden in mid-slide would otherwise take that
    // place as its origin and drift.
    if (!originAnchoredPosition) originAnchoredPosition = node.LocalPosition();
    node.SetOpacity(0);
    node.SetLocalPosition(*originAnchoredPosition + kRight * (isRight ? kDistance : -kDistance));
    sequence = Tween::Sequence(*this)
                   .Append(Tween::LocalMove(node, *originAnchoredPosition, kSeconds))
                   .Join(Tween::Fade(node, 1, kSeconds));
}

void GameEffectFinger::OnEnable() {
    constexpr float kSeconds = 0.4f;
    Node& node = GetNode();
    if (!startPosition) startPosition = node.LocalPosition();
    node.SetLocalPosition(*startPosition);
    sequenceFinger = Tween::Sequence(*this)
                         .Append(Tween::LocalMove(node, *startPosition + offsetPosition, kSeconds))
                         .Append(Tween::LocalMove(node, *startPosition, kSeconds))
                         .SetLoops(Tween::kForever);
}

void GameEffectScaler::OnEnable() {
    GetNode().SetLocalScale(1);
    if (ForceStop) return;
    sequence = Tween::Sequence(*this)
                   .Append(Tween::Scale(GetNode(), 1 + scaleRange, duration))
                   .Append(Tween::Scale(GetNode(), 1, duration))
                   .SetLoops(Tween::kForever);
}

void GameEffectTextWrite::OnEnable() {
    constexpr float kSecondsPerCharacter = 0.04f;
    constexpr float kLongest = 2;
    // Counted on enabling, so the text should be set before then.
    const auto count = static_cast<float>(text.CharacterCount());
    text.shownCharacters = 0;
    // 20 characters take 0.8 seconds; from 50 on the time stays at 2 seconds, so longer texts type
    // faster.
    typing = Tween::Value(*this, 0.0f, count, std::min(count * kSecondsPerCharacter, kLongest),
                          [this](float shown) { text.shownCharacters = static_cast<int>(shown); })
                 .SetEase(Ease::Linear)
                 .SetDelay(0.1f)
                 .OnComplete([this] { text.shownCharacters.reset(); });
}

void ImageEffect::OnEnable() {
    image.tileOffset = Vec2(0);
    // Incremental rounds continue from where the last one ended, so the image scrolls on without
    // jumping back.
    tween = Tween::To(image, image.tileOffset, Vec2(1), 10)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::kForever, LoopType::Incremental);
}

void ToggleAnimation::OnStart() {
    toggle.AddLook([this](bool isOn) {
        tween.Kill();
        tween = Tween::Scale(GetNode(), isOn ? 1.3f : 1, 0.1f);
    });
}

void AutoRotate::OnUpdate(float /*deltaTime*/) {
    // Normalizing keeps rounding errors from building up over many multiplications.
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * FromEuler({0, 0, range})));
}

void DelayShow::OnEnable() {
    // Hidden by scale, since deactivating the node would make showing it run OnEnable again.
    GetNode().SetLocalScale(0);
    After(delay, [this] { GetNode().SetLocalScale(1); });
}

}  // namespace merrodale
