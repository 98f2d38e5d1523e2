/*
 * Moves the start-up bar quickly at first and ever more slowly up to 95 percent, and fills it when
 * loading is done.
 */
#include "infrastructure/flow/start_up_progress.h"

#include "engine/animation/tween.h"
#include "engine/widgets/slider.h"

namespace merrodale {
namespace {

constexpr float kCreepTarget = 0.95f;
constexpr float kCreepSeconds = 15;

}  // namespace

void StartUpProgress::OnEnable() {
    imageProgress->value = 0;
    Tween::To(*imageProgress, imageProgress->value, kCreepTarget, kCreepSeconds).SetEase(Ease::OutCirc);
}

void StartUpProgress::SetAsCompleted() {
    // The tween must go first, or it would pull the value back below 1.
    Tween::KillAll(*imageProgress);
    imageProgress->value = 1;
}

}  // namespace merrodale
