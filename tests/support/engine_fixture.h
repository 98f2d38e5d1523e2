#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/content/asset_library.h"
#include "engine/core/build_info.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"

namespace merrodale {

/// Collects the errors logged while it exists, and fails the test on any that the test did not take.
class ErrorLog {
public:
    ~ErrorLog() {
        for (const std::string& error : errors)
            ADD_FAILURE() << "Logged error: " << error;
    }

    std::vector<std::string> Take() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> errors;
    LogListener listener{[this](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error) errors.push_back(message);
    }};
};

/// A bare engine over the game's assets, with a clock that follows its frames.
class EngineFixture : public testing::Test {
protected:
    static constexpr float kFrameTime = 1.0f / 60;
    static constexpr std::int64_t kStartTime = 1772357400;  // 2026-03-01 09:30 UTC

    /// Here rather than in the destructor, so that components end before a derived fixture's members do.
    void TearDown() override { engine.Shutdown(); }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.Advance(kFrameTime);
            engine.Step(kFrameTime);
        }
    }

    void RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrameTime))); }

    ErrorLog errors;
    AssetLibrary assets{build_info::ProjectRoot() / "assets"};
    ManualClock clock{kStartTime};
    Random random{1};
    Engine engine{assets, clock, random};
    Node& scene = engine.Root().AddChild("Scene");
};

}  // namespace merrodale
