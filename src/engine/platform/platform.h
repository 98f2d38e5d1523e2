#pragma once

#include <string>

namespace merrodale {

struct DeviceFacts {
    bool isAndroid = false;
    bool isMobile = false;
    /// The two-letter ISO code.
    std::string region = "US";
    std::string model = "Simulated";
    std::string name = "Simulated";
    std::string type = "Desktop";
    int memoryMegabytes = 8192;
    std::string graphicsName = "None";
    /// 0 when the driver does not say.
    int graphicsMemoryMegabytes = 0;
    bool isApple = false;
};

/// What the game may ask of the machine and the process that it runs in.
class Platform {
public:
    virtual ~Platform() = default;

    virtual const DeviceFacts& Device() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetKeepScreenAwake(bool keepAwake) = 0;
    /// Whether frames go on while the window is out of focus.
    virtual void SetRunInBackground(bool run) = 0;
    /// Hands an http, https or mailto address to the system. False for any other text, or when nothing opens it.
    virtual bool OpenUrl(const std::string& url) = 0;
};

/// Other schemes could make the system open a local file or start a program.
inline bool IsOpenableUrl(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

}  // namespace merrodale
