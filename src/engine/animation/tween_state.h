#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"

namespace merrodale {

/// What a `Tween` is a handle to. It is driven by being told its time, which a sequence may also turn back.
struct TweenState {
    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    /// With its delay and all its loops.
    double TotalSeconds() const;
    /// Shows it as it is at `time`, counted from before its delay.
    void Seek(double time);
    /// Stops it and its steps for good, and lets their awaiters go on.
    void End();

    LifeToken life;
    double seconds = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Curve curve = Ease::OutQuad;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::vector<Step> steps;
    double lastAppendedAt = 0;

    bool isStep = false;
    bool hasEnded = false;
    bool isAtEnd = false;
    double elapsed = 0;
    Answer<> ended;

private:
    void Show(int loop, float progress);
    void SeekSteps(double time);

    bool hasBegun = false;
    int shownLoop = 0;
    double stepsTime = -1;
};

}  // namespace merrodale
