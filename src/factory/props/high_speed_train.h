#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace merrodale {

/// Crosses the world from one point to the other when the scene starts, and again every `interval` seconds.
class HighSpeedTrain : public Component {
public:
    HighSpeedTrain(Vec3 start, Vec3 end, float durtain, float interval)
        : start(start), end(end), durtain(durtain), interval(interval) {}

    void OnStart() override;
    void DoMove();

private:
    Vec3 start;
    Vec3 end;
    float durtain;
    float interval;
};

}  // namespace merrodale
