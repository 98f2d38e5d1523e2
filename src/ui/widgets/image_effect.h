#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace merrodale {

class Image;

/// Drifts a tiled image diagonally, by one repeat every ten seconds.
class ImageEffect : public Component {
public:
    explicit ImageEffect(Image& image) : image(image) {}

    void OnEnable() override;
    void OnDisable() override { tween.Kill(); }

private:
    Image& image;
    Tween tween;
};

}  // namespace merrodale
