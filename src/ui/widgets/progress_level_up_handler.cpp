/*
 * Fills a slider through score levels with one coroutine, which runs a tween for each level and
 * awaits the owner's celebration between them. UpdateTargetValue only raises the target and starts
 * the coroutine if none is running. Show is the one place that moves currentValue and the slider,
 * both for Initialize and for each step of a tween.
 */
#include "ui/widgets/progress_level_up_handler.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/widgets/slider.h"

namespace merrodale {

void ProgressLevelUpHandler::Initialize(float score, std::vector<ScoreLevel> levels, Updated updated, LevelUp levelUp) {
    // A run under way indexes scoreLevels and calls the callbacks, so it has to end before they
    // are replaced.
    run.Cancel();
    Tween::KillAll(*this);
    scoreLevels = std::move(levels);
    onUpdated = std::move(updated);
    onLevelUp = std::move(levelUp);
    targetValue = score;
    const ScoreLevel level = scoreLevels.at(LevelOf(score));
    Show(std::min(score, level.upper), level, 0);
}

Task<> ProgressLevelUpHandler::UpdateTargetValue(float score) {
    // Carries a score that ends exactly on a boundary into the next level.
    constexpr float kNudge = 0.001f;
    const float maxValue = scoreLevels.back().upper;
    score = std::min(score, maxValue);
    if (score <= targetValue) return {};
    targetValue = score + kNudge;
    if (run.IsDone()) run = UpdateProgress();
    return run;
}

Task<> ProgressLevelUpHandler::UpdateProgress() {
    // The target may rise during a fill or a celebration. Each pass works on its own copy, and
    // another pass follows if the two differ at the end.
    for (float target = -1; target != targetValue;) {
        target = targetValue;
        const float distance = target - currentValue;
        const int first = LevelOf(currentValue);
        for (int index = first; index <= LevelOf(target); ++index) {
            const ScoreLevel level = scoreLevels[index];
            const float goal = std::min(level.upper, target);
            const auto show = [this, level, segment = index - first](float value) { Show(value, level, segment); };
            // Each fill gets its share of the duration by distance. With levels 0 to 10 and 10 to
            // 30, going from 5 to 25 in 1 s takes about 0.25 s to reach 10 and 0.75 s for the
            // rest.
            const Tween filling =
                Tween::Value(*this, currentValue, goal, (goal - currentValue) / distance * duration, show);
            co_await filling;
            if (currentValue < level.upper || !onLevelUp) continue;
            const Task<> celebration = onLevelUp(index);
            co_await celebration;
        }
    }
}

int ProgressLevelUpHandler::LevelOf(float score) const {
    // The last level also takes scores at or past its upper bound. Below it a boundary belongs to
    // the higher level, and a score that no level holds gives 0.
    if (score >= scoreLevels.back().lower) return static_cast<int>(scoreLevels.size()) - 1;
    const auto holder = std::ranges::find_if(
        scoreLevels, [score](ScoreLevel level) { return level.lower <= score && score < level.upper; });
    return holder == scoreLevels.end() ? 0 : static_cast<int>(holder - scoreLevels.begin());
}

void ProgressLevelUpHandler::Show(float value, ScoreLevel level, int segment) {
    currentValue = value;
    if (onUpdated) onUpdated(value, level.upper, level.lower, segment);
    slider.value = value == 0 ? 0 : std::max((value - level.lower) / (level.upper - level.lower), minSliderValue);
}

}  // namespace merrodale
