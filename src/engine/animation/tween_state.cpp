#include "engine/animation/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace merrodale {
namespace {

/// Frame times are floats: eighteen sixtieths must count as 0.3 s.
constexpr double kTolerance = 1e-5;
constexpr double kBeforeStart = -1;

}  // namespace

double TweenState::TotalSeconds() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + seconds * loops;
}

void TweenState::Seek(double time) {
    if (hasEnded || !life.IsAlive()) return;
    const bool wasAtEnd = isAtEnd;
    isAtEnd = time + kTolerance >= TotalSeconds();
    if (isAtEnd) {
        if (wasAtEnd) return;
        Show(std::max(loops - 1, 0), 1);
        if (onComplete && !hasEnded) onComplete();
    } else if (time >= delay && seconds > 0) {
        const double played = (time - delay) / seconds;
        Show(static_cast<int>(played), static_cast<float>(played - std::floor(played)));
    } else if (hasBegun) {
        Show(0, 0);
        SeekSteps(kBeforeStart);
        hasBegun = false;
    }
}

void TweenState::Show(int loop, float progress) {
    hasBegun = true;
    const bool isYoyo = loopType == LoopType::Yoyo;
    const float eased = curve.Evaluate(isYoyo && loop % 2 == 1 ? 1 - progress : progress);
    if (apply) {
        apply(loopType == LoopType::Incremental ? static_cast<float>(loop) + eased : eased);
        return;
    }
    if (loop > shownLoop) {
        // The frame went past the end of a loop: its last steps must still land and its calls be made.
        if (!isYoyo || shownLoop % 2 == 0) SeekSteps(seconds);
        if (!isYoyo || shownLoop % 2 == 1) SeekSteps(kBeforeStart);
    }
    shownLoop = loop;
    SeekSteps(eased * seconds);
}

void TweenState::SeekSteps(double time) {
    const bool isForward = time >= stepsTime;
    stepsTime = time;
    // Where steps share a value, the one nearest to `time` must have the last word.
    for (size_t index = 0; index < steps.size() && !hasEnded; ++index) {
        const Step step = steps[isForward ? index : steps.size() - 1 - index];
        step.tween->Seek(time - step.start);
    }
}

void TweenState::End() {
    if (hasEnded) return;
    hasEnded = true;
    for (const Step& step : steps)
        step.tween->End();
    ended.Complete();
}

}  // namespace merrodale
