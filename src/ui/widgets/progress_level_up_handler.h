#pragma once

#include <functional>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace merrodale {

class Slider;

/// Runs a bar up through consecutive levels of a score, starting over at each and pausing for its owner's celebration.
class ProgressLevelUpHandler : public Component {
public:
    struct ScoreLevel {
        float lower;
        float upper;
    };
    /// `segment` counts the levels of the current run.
    using Updated = std::function<void(float value, float levelUpper, float levelLower, int segment)>;
    using LevelUp = std::function<Task<>(int levelIndex)>;

    explicit ProgressLevelUpHandler(Slider& slider) : slider(slider) {}

    /// Shows the score at once. The levels are in rising order, and there is at least one.
    void Initialize(float score, std::vector<ScoreLevel> levels, Updated updated = {}, LevelUp levelUp = {});
    /// Never moves down, nor past the last level. A run that is under way carries on to the new score.
    Task<> UpdateTargetValue(float score);
    /// The level that holds the target.
    int CurrentMaxLevelId() const { return LevelOf(targetValue); }

    /// The least fill that a score above 0 shows.
    float minSliderValue = 0;
    /// Of a whole run, without its pauses.
    float duration = 1;

private:
    Task<> UpdateProgress();
    int LevelOf(float score) const;
    void Show(float value, ScoreLevel level, int segment);

    Slider& slider;
    std::vector<ScoreLevel> scoreLevels;
    Updated onUpdated;
    LevelUp onLevelUp;
    float currentValue = 0;
    float targetValue = 0;
    Task<> run;
};

}  // namespace merrodale
