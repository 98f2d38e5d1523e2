#pragma once

#include <memory>

#include "engine/widgets/atlas.h"

namespace merrodale {

class Engine;
class GraphicsDevice;
class Painter;

/// The service that draws every canvas over the finished world. It makes its GL objects on the first draw.
class WidgetRenderer {
public:
    explicit WidgetRenderer(Engine& engine);
    ~WidgetRenderer();

    /// Draws into the bound framebuffer, which has this size.
    void Draw(glm::ivec2 size);

private:
    struct Gpu;

    void Paint(Painter& painter) const;
    void Submit(const Painter& painter, glm::ivec2 size);

    Engine& engine;
    GraphicsDevice& device;
    Atlas atlas;
    std::unique_ptr<Gpu> gpu;
};

}  // namespace merrodale
