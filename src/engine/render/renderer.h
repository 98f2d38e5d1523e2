#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/render/shadow_quality.h"

namespace merrodale {

class Engine;
class GraphicsDevice;
class ModelLibrary;

/// The front door of drawing. A frame is `Engine::beforeDraw`, the world as each live camera sees it, and the overlay,
/// at the size of the `Viewport`. Drawing changes nothing in the game, and nothing touches OpenGL until the first
/// picture is asked for; then it throws GraphicsError if there is none to be had.
class Renderer {
public:
    /// What is drawn over the world, in two steps. `paint` works out its triangles, and may draw pictures of models; a
    /// software rasteriser's threads meanwhile colour the world. A frame in the window is soon followed by another, to
    /// which slow work may be put off; a captured one is not. `draw` then draws them, with the frame bound and with
    /// depth tests, culling and blending off.
    struct Overlay {
        std::function<void(glm::ivec2 size, bool mayPutOff)> paint;
        std::function<void(glm::ivec2 size)> draw;
    };

    explicit Renderer(Engine& engine);
    ~Renderer();

    void SetOverlay(Overlay steps) { overlay = std::move(steps); }
    /// Without a choice, a window gets the cached shadows from a software rasteriser, and all else gets live ones.
    void SetShadowQuality(ShadowQuality quality) { chosenQuality = quality; }

    /// Draws a frame into the window's back buffer, for the caller to swap.
    void DrawToWindow();
    Bitmap Capture();
    /// A model's square picture, as in model_picture.h. Besides the model's own arguments, the name may give a
    /// "view" of the model's: "figures/clerk?view=portrait".
    Bitmap DrawModel(std::string_view name, int size);

    /// Frees the device's copies of all meshes. Those still in use are uploaded again as they are drawn.
    void ForgetMeshes();

    /// How many triangles the cameras had in view in the last frame.
    int TrianglesInView() const { return trianglesInView; }

private:
    struct Resources;

    Resources& Prepare();
    void DrawFrame(ShadowQuality quality, bool mayPutOff);

    Engine& engine;
    GraphicsDevice& device;
    ModelLibrary& models;
    Overlay overlay;
    std::optional<ShadowQuality> chosenQuality;
    std::unique_ptr<Resources> resources;
    int trianglesInView = 0;
};

}  // namespace merrodale
