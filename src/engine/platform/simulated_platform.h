#pragma once

#include <vector>

#include "engine/platform/platform.h"

namespace merrodale {

/// A machine without a display that notes what is asked of it, for the playtest driver and tests.
class SimulatedPlatform : public Platform {
public:
    const DeviceFacts& Device() const override { return device; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetKeepScreenAwake(bool keepAwake) override { keepsScreenAwake = keepAwake; }
    void SetRunInBackground(bool run) override { runsInBackground = run; }
    bool OpenUrl(const std::string& url) override {
        if (!IsOpenableUrl(url)) return false;
        openedUrls.push_back(url);
        return true;
    }

    DeviceFacts device;
    int targetFrameRate = 0;
    bool keepsScreenAwake = false;
    bool runsInBackground = false;
    std::vector<std::string> openedUrls;
};

}  // namespace merrodale
