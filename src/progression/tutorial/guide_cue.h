#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "infrastructure/enums/guide_step.h"

namespace merrodale {

/// What a tutorial step points at: an element of the interface, something in the world, or nothing.
struct GuideTarget {
    /// By its path within the interface's scene, as Node::Find takes it.
    static GuideTarget Control(std::string path) { return {.path = std::move(path)}; }
    static GuideTarget Place(Vec3 point, float radius, int layer = 0) {
        return {.point = [point] { return point; }, .radius = radius, .layer = layer};
    }

    bool IsNothing() const { return path.empty() && !point; }

    std::string path = {};
    /// Asked every frame, so that it may move.
    std::function<std::optional<Vec3>()> point = {};
    float radius = 0;  // in world units
    int layer = 0;     // picks the camera
};

/// How the player gets past a step.
enum class GuideAnswer {
    kTapAnywhere,
    kTapTarget,  // the overlay takes the tap in the target's place
    kUseTarget,  // taps reach the real control, and the game finishes the step
};

/// One row of a tutorial's script. The guide says the text "guide_" and the step's name.
struct GuideCue {
    GUIDE_STEP step = GUIDE_STEP::STEP_0;
    GuideTarget target = {};
    GuideAnswer answer = GuideAnswer::kTapAnywhere;
    /// What the tap does before it finishes the step.
    std::function<void()> action = {};
};

}  // namespace merrodale
