/*
 * Each loop goes on from where the last one ended, so the drift runs on without jumping back to
 * offset 0.
 */
#include "ui/widgets/image_effect.h"

#include "engine/widgets/image.h"

namespace merrodale {

void ImageEffect::OnEnable() {
    image.tileOffset = Vec2(0);
    tween = Tween::To(image, image.tileOffset, Vec2(1), 10)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::kForever, LoopType::Incremental);
}

}  // namespace merrodale
