#pragma once

#include <memory>

#include "engine/widgets/atlas.h"

namespace merrodale {

class Engine;
class GraphicsDevice;
class Painter;

/// The service that draws every canvas as the Renderer's overlay. The first canvas calls it into being, and it makes
/// its GL objects on the first draw.
class WidgetRenderer {
public:
    explicit WidgetRenderer(Engine& engine);
    ~WidgetRenderer();

    /// Makes room in the atlas, at the price of one slow frame that draws again whatever is still on show.
    void ForgetPictures();

private:
    struct Gpu;

    void Draw(glm::ivec2 size, bool mayPutOff);
    void Paint(Painter& painter) const;
    void Submit(const Painter& painter, glm::ivec2 size);

    Engine& engine;
    GraphicsDevice& device;
    Atlas atlas;
    bool atlasWasEmptied = false;
    std::unique_ptr<Gpu> gpu;
};

}  // namespace merrodale
