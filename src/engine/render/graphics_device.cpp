/*
 * Creates the GL context lazily: Activate opens a hidden window if none was given, creates the
 * context once, and makes it current on every call. Name and IsSoftware go through Activate too,
 * so asking either can be what brings the context into being. The window and SDL's video subsystem
 * are released here only if OpenHiddenWindow made them.
 */
#include "engine/render/graphics_device.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <string>
#include <string_view>

#ifdef __GLIBC__
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#endif

namespace merrodale {
namespace {

// SDL_GetError holds the latest message, so call this before any other SDL call can replace it.
GraphicsError Unusable() {
    return GraphicsError(std::string("no usable OpenGL ES 3: ") + SDL_GetError());
}

/// A software rasteriser allocates and frees many megabytes in every frame. Handing them back to the system each time
/// costs more than the drawing does.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    // Up to 128 MB of free memory stays at the top of the heap, and requests below 32 MB normally
    // come from the heap instead of separate mappings that are unmapped when freed.
    mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
#endif
}

/// Mesa's drivers keep a few allocations in their globals, which are lost if they are unloaded with the last context.
void KeepDriverLoaded() {
#ifdef __GLIBC__
    const auto pinIfDriver = [](dl_phdr_info* library, std::size_t, void*) {
        const std::string_view path = library->dlpi_name;
        const bool isDriver = path.ends_with("_dri.so") || path.find("libgallium") != std::string_view::npos;
        // RTLD_NOLOAD finds the library already in memory, and RTLD_NODELETE keeps it there.
        // Returning 1 ends the walk at the first driver pinned.
        return isDriver && dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE) != nullptr ? 1 : 0;
    };
    dl_iterate_phdr(pinIfDriver, nullptr);
#endif
}

}  // namespace

GraphicsDevice::~GraphicsDevice() {
    // The context goes before its window, and the window before the video subsystem.
    if (context) SDL_GL_DeleteContext(context);
    if (!ownsWindow) return;
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GraphicsDevice::RequestWindowAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Frames are drawn in our own framebuffers and copied over.
}

void GraphicsDevice::UseWindow(SDL_Window* target) {
    window = target;
    Activate();
}

void GraphicsDevice::Activate() {
    if (!window) OpenHiddenWindow();
    if (!context) {
        KeepFreedMemory();
        context = SDL_GL_CreateContext(window);
        // It has to follow the creation of the context, which is what loads the driver.
        KeepDriverLoaded();
    }
    if (!context || SDL_GL_MakeCurrent(window, context) != 0) throw Unusable();
}

std::string GraphicsDevice::Name() {
    Activate();
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

bool GraphicsDevice::IsSoftware() {
    const std::string name = Name();
    for (const std::string_view rasteriser : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (name.find(rasteriser) != std::string_view::npos) return true;
    }
    return false;
}

void GraphicsDevice::OpenHiddenWindow() {
    // The override priority beats a driver chosen in the environment. The hint is reset straight
    // after initialisation, so it does not linger for later use.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without this SDL may catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw Unusable();

    RequestWindowAttributes();
    window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        // The message is copied before the subsystem shuts down, which could change SDL's error.
        const GraphicsError error = Unusable();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    ownsWindow = true;
}

}  // namespace merrodale
