#pragma once

#include <chrono>

#include "engine/platform/platform.h"

namespace merrodale {

/// The real machine, and the pace of its frame loop.
class SdlPlatform : public Platform {
public:
    SdlPlatform();

    const DeviceFacts& Device() const override { return device; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetKeepScreenAwake(bool keepAwake) override;
    void SetRunInBackground(bool run) override { runsInBackground = run; }
    bool OpenUrl(const std::string& url) override;

    /// Known only once there is a graphics context.
    void SetGraphicsName(std::string name) { device.graphicsName = std::move(name); }
    bool RunsInBackground() const { return runsInBackground; }
    /// Sleeps until the next frame is due, and gives the seconds since the last one.
    float AwaitNextFrame();

private:
    DeviceFacts device;
    int targetFrameRate = 60;
    bool runsInBackground = true;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point due = lastFrame;
};

}  // namespace merrodale
