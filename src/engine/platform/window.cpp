/*
 * Opens an SDL window for OpenGL ES and turns SDL's event queue into calls on a Listener. The
 * constructor prepares signals, the video subsystem and the graphics attributes before it creates
 * the window, and the destructor undoes window and video in reverse. Poll drains the queue through
 * Dispatch, where mouse and finger positions are converted to drawable pixels. Pauses from focus
 * and from the app's lifecycle meet in SetPaused, which drops repeats.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "engine/render/graphics_device.h"

namespace merrodale {
namespace {

using Phase = PointerEvent::Phase;

constexpr glm::ivec2 kSmallest{270, 480};
constexpr int kTallest = 1440;
constexpr int kMousePointer = 0;

// SDL turns SIGINT and SIGTERM into its quit event, but only where they have their default action.
void MakeSignalsQuit() {
    // This has to run before SDL initialises, since that is when it looks at the current action. A
    // parent process may have left these signals ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // SDL does not listen for SIGHUP, so it is passed on as SIGTERM and ends in the same quit
    // event.
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    // Writing to a closed pipe or socket then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

void StartVideo() {
    // Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this choice.
    const bool hasWayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    // Where there is no usable driver EGL says so, while GLX ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // With these two hints off, a finger does not also arrive as the mouse, nor the mouse as a
    // finger; otherwise one touch would be reported under two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus is delivered as a click too, rather than swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("no display to open a window on ({})", SDL_GetError()));
    }
}

glm::ivec2 SizeForDisplay() {
    // These bounds stand when SDL cannot tell the display's own.
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The height is nine tenths of the display's, unless 9:16 would then be too wide for it. A
    // usable 1920 x 1080 gives min(972, 3413) = 972, and so a window of 546 x 972.
    const int height = std::clamp(std::min(usable.h * 9 / 10, usable.w * 16 / 9), kSmallest.y, kTallest);
    return {height * 9 / 16, height};
}

}  // namespace

Window::Window(const std::string& title, std::optional<glm::ivec2> chosenSize) {
    MakeSignalsQuit();
    StartVideo();
    // SDL reads the OpenGL attributes while creating a window, so they must be requested first.
    GraphicsDevice::RequestWindowAttributes();
    const glm::ivec2 size = chosenSize.value_or(SizeForDisplay());
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The message is copied before the shutdown below, which could replace it. The shutdown is
        // done here because a constructor that throws never reaches its destructor.
        const std::string cause = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError("no usable OpenGL ES 3 window: " + cause);
    }
    SDL_SetWindowMinimumSize(window, kSmallest.x, kSmallest.y);
}

Window::~Window() {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // At least 1 each way, so that a drawable without area does not bring zeros into divisions and
    // projections.
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Poll(Listener& listener) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Dispatch(event, listener);
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::Dispatch(const SDL_Event& event, Listener& listener) {
    switch (event.type) {
        case SDL_QUIT: return listener.OnQuit();
        // Mobile systems report the background here and desktops report focus below. One switch
        // may raise both, and SetPaused then tells the listener once.
        case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true, listener);
        case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false, listener);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetPaused(true, listener);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetPaused(false, listener);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return listener.OnPointer({.phase = event.type == SDL_MOUSEBUTTONDOWN ? Phase::kDown : Phase::kUp,
                                       .id = kMousePointer,
                                       .position = ToPixels(event.button.x, event.button.y)});
        case SDL_MOUSEMOTION:
            return listener.OnPointer(
                {.phase = Phase::kMove, .id = kMousePointer, .position = ToPixels(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL:
            return listener.OnWheel(ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_FINGERDOWN: return DispatchFinger(event, Phase::kDown, listener);
        case SDL_FINGERMOTION: return DispatchFinger(event, Phase::kMove, listener);
        case SDL_FINGERUP: return DispatchFinger(event, Phase::kUp, listener);
        default: return;
    }
}

void Window::DispatchFinger(const SDL_Event& event, Phase phase, Listener& listener) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad's fingers are not on the picture; they move the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Numbers are never reused while the window lives, so a finger put down again is a new pointer
    // even if SDL repeats its id.
    if (phase == Phase::kDown) pointerOfFinger[touch.fingerId] = ++lastFingerPointer;
    const auto finger = pointerOfFinger.find(touch.fingerId);
    // A move or release whose press was not seen has no pointer, and is dropped.
    if (finger == pointerOfFinger.end()) return;
    // SDL gives touches as fractions of the window from 0 to 1, so they scale straight to pixels
    // without ToPixels.
    const glm::vec2 position = glm::vec2(touch.x, touch.y) * glm::vec2(PixelSize());
    listener.OnPointer({.phase = phase, .id = finger->second, .position = position});
    if (phase == Phase::kUp) pointerOfFinger.erase(finger);
}

void Window::SetPaused(bool pause, Listener& listener) {
    if (paused == pause) return;
    // Set before the listener is called, so IsPaused already gives the new state inside OnPause
    // and OnResume.
    paused = pause;
    if (pause) {
        listener.OnPause();
    } else {
        listener.OnResume();
    }
}

glm::vec2 Window::ToPixels(int x, int y) const {
    // The mouse is reported in window points, which on a dense display are larger than pixels:
    // with 400 points across 800 pixels, x = 100 becomes 200.
    glm::ivec2 points{1};
    SDL_GetWindowSize(window, &points.x, &points.y);
    return glm::vec2(x, y) * glm::vec2(PixelSize()) / glm::vec2(points);
}

}  // namespace merrodale
