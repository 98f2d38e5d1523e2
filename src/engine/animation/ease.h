#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace merrodale {

/// The usual easing shapes. Each maps 0 to 0 and 1 to 1; Back and Elastic overshoot on the way.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease that asset files call `name`: "linear", "out-quad", "in-out-sine" and so on.
std::optional<Ease> FindEase(std::string_view name);

/// Progress as a function of time, both running from 0 to 1: one of the usual eases, or a smooth line drawn through
/// authored points. An authored line never overshoots its points, and may end anywhere (a fade that comes and goes).
class Curve {
public:
    struct Point {
        float time;
        float value;
    };

    Curve(Ease ease = Ease::Linear) : ease(ease) {}
    /// `points` are in rising order of time.
    Curve(std::initializer_list<Point> points) : points(points) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(size_t index) const;

    Ease ease = Ease::Linear;
    std::vector<Point> points;
};

}  // namespace merrodale
