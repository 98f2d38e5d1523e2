/*
 * Reads the device's facts from SDL and uname once, at construction, passes screen saver and link
 * requests on to SDL, and paces the frame loop against a steady clock.
 */
#include "engine/platform/sdl_platform.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace merrodale {

SdlPlatform::SdlPlatform() {
    const std::string system = SDL_GetPlatform();
    device.isAndroid = system == "Android";
    device.isApple = system == "iOS" || system == "Mac OS X";
    device.isMobile = device.isAndroid || system == "iOS";
    device.type = device.isMobile ? "Handheld" : "Desktop";
    device.memoryMegabytes = SDL_GetSystemRAM();
    if (utsname machine{}; ::uname(&machine) == 0) {
        device.model = system + ' ' + machine.machine;
        device.name = machine.nodename;
    }
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // A locale may come without a country, and then the default region stays. SDL lists the
        // preferred locale first, so only that one is read.
        if (locales->language && locales->country) device.region = locales->country;
        SDL_free(locales);
    }
}

void SdlPlatform::SetKeepScreenAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool SdlPlatform::OpenUrl(const std::string& url) {
    // The scheme is checked first, so SDL never sees an address that IsOpenableUrl rejects.
    return IsOpenableUrl(url) && SDL_OpenURL(url.c_str()) == 0;
}

float SdlPlatform::AwaitNextFrame() {
    using Steady = std::chrono::steady_clock;
    // Counting from when the last frame was due keeps the rate exact; a late frame earns no burst of early ones.
    const Steady::duration period = Steady::duration(std::chrono::seconds(1)) / std::max(targetFrameRate, 1);
    // At 60 frames a second the period is about 16.7 ms. If the last frame overran that, `due`
    // moves up to now and the sleep ends at once. A target rate below 1 counts as 1, which keeps
    // the division defined.
    due = std::max(due + period, Steady::now());
    std::this_thread::sleep_until(due);
    const Steady::time_point now = Steady::now();
    // Measured from one wake-up to the next, so it covers both work and sleep; the first call
    // counts from construction.
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace merrodale
