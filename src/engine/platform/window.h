#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>

#include "engine/widgets/pointer_event.h"

struct SDL_Window;
union SDL_Event;

namespace merrodale {

/// A resizable portrait window as tall as the display comfortably allows, and everything that the player does to it.
/// Positions and sizes are real pixels, whatever the display's density.
class Window {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        /// The left mouse button is pointer 0, and fingers count up from 1.
        virtual void OnPointer(const PointerEvent& event) = 0;
        virtual void OnWheel(glm::vec2 position, float notches) = 0;
        /// Focus was lost or regained. The two always alternate, starting with a pause.
        virtual void OnPause() = 0;
        virtual void OnResume() = 0;
        /// The window was closed, or SIGINT, SIGTERM or SIGHUP arrived.
        virtual void OnQuit() = 0;
    };

    /// Throws std::runtime_error when there is no display, or none that can show OpenGL ES.
    explicit Window(const std::string& title, std::optional<glm::ivec2> chosenSize = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Native() const { return window; }
    glm::ivec2 PixelSize() const;
    bool IsPaused() const { return paused; }
    bool IsMinimized() const;

    /// Tells the listener of everything that happened since the last call.
    void Poll(Listener& listener);
    void Present();

private:
    void Dispatch(const SDL_Event& event, Listener& listener);
    void DispatchFinger(const SDL_Event& event, PointerEvent::Phase phase, Listener& listener);
    void SetPaused(bool pause, Listener& listener);
    glm::vec2 ToPixels(int x, int y) const;

    SDL_Window* window = nullptr;
    bool paused = false;
    std::map<int64_t, int> pointerOfFinger;
    int lastFingerPointer = 0;
};

}  // namespace merrodale
