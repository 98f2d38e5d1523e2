#pragma once

#include <memory>
#include <optional>

#include "engine/widgets/atlas.h"
#include "engine/widgets/painter.h"

namespace merrodale {

class Engine;
class GraphicsDevice;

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

    void Paint(bool mayPutOff);
    void Paint(Painter& painter) const;
    void Draw(glm::ivec2 size);
    void Submit(const Painter& painter, glm::ivec2 size);

    Engine& engine;
    GraphicsDevice& device;
    Atlas atlas;
    bool atlasWasEmptied = false;
    /// Between the two steps of the overlay.
    std::optional<Painter> painted;
    std::unique_ptr<Gpu> gpu;
};

}  // namespace merrodale
