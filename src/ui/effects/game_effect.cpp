#include "ui/effects/game_effect.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"

namespace merrodale {

void GameEffect::Play(const std::string& content, std::function<void()> onFinished) {
    if (text != nullptr) PlayText(content);
    for (ParticleSystem* particles : GetNode().GetAllInChildren<ParticleSystem>())
        particles->Play();
    if (skeletalAnim != nullptr) skeletalAnim->Play(skeletalAnimName);
    if (sound != nullptr) sound->Play();
    if (during > 0) After(during, std::move(onFinished));
}

void GameEffect::PlayText(const std::string& content) {
    text->SetText(content);
    text->GetNode().SetLocalScale(0);
    textAnimation = Tween::Progress(*this, textAnimDuring, [this](float progress) {
        Node& node = text->GetNode();
        node.SetOpacity(textFade.Evaluate(progress));
        node.SetLocalPosition(textTarget * textPos.Evaluate(progress));
        node.SetLocalScale(textSize * textScale.Evaluate(progress));
    });
    textAnimation.SetEase(Ease::Linear);
}

void GameEffect::Clear() {
    textAnimation.Kill();
    for (ParticleSystem* particles : GetNode().GetAllInChildren<ParticleSystem>())
        particles->Clear();
    if (skeletalAnim != nullptr) skeletalAnim->Stop();
    CancelTimers();
}

}  // namespace merrodale
