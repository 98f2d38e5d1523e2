#pragma once

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace merrodale {

/// There is no usable OpenGL ES 3. The message is one line, fit to show to the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The OpenGL ES 3 context, made when something is first drawn, so that a game that only simulates never has one. It
/// draws to the window that it was given, or else to no display at all. A service that owns GL objects fetches the
/// device in its constructor, which makes the device outlive it.
class GraphicsDevice {
public:
    GraphicsDevice() = default;
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    /// Asks SDL for the right kind of surface; call it before creating a window with SDL_WINDOW_OPENGL.
    static void RequestWindowAttributes();
    /// Makes the context on `target`, which must outlive the device. Throws GraphicsError.
    void UseWindow(SDL_Window* target);

    /// Makes the context current, creating it first if need be. Throws GraphicsError.
    void Activate();
    std::string Name();
    /// Whether the processor does the drawing, which calls for the cheaper shadows.
    bool IsSoftware();

private:
    void OpenHiddenWindow();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool ownsWindow = false;
};

}  // namespace merrodale
