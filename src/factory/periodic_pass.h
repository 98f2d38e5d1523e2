#pragma once

namespace merrodale {

/// Paces the factory's searches for work, which are too dear for every frame.
class PeriodicPass {
public:
    /// True about every 0.3 s, and at most once a frame: after a long frame the passes catch up one by one.
    bool IsDue(float deltaTime) {
        timer += deltaTime;
        if (timer <= kPeriod) return false;
        timer -= kPeriod;
        return true;
    }

private:
    static constexpr float kPeriod = 0.3f;

    float timer = 0;
};

}  // namespace merrodale
