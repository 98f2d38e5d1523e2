#pragma once

#include <functional>
#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace merrodale {

class AudioSource;
class ClipPlayer;
class Text;

/// One reusable effect in the world: any of a rising text, an animated model, particles and a sound.
class GameEffect : public Component {
public:
    void Play(const std::string& content, std::function<void()> onFinished);
    /// Stops all of it, without finishing.
    void Clear();

    /// Its lifetime; with none it lasts until it is cleared.
    float during = 0;
    /// Added to the position asked for.
    Vec3 offset{0};

    Text* text = nullptr;
    /// Where the text ends, in canvas units, and at what scale.
    Vec3 textTarget{0};
    Vec3 textSize{1};
    Curve textPos;
    Curve textFade;
    Curve textScale;
    float textAnimDuring = 1;

    ClipPlayer* skeletalAnim = nullptr;
    std::string skeletalAnimName;
    AudioSource* sound = nullptr;

private:
    void PlayText(const std::string& content);

    Tween textAnimation;
};

}  // namespace merrodale
