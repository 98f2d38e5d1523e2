#pragma once

#include <glm/vec2.hpp>

namespace merrodale {

/// The service that knows how large the picture is, in pixels, whether or not anything is drawn.
struct Viewport {
    glm::vec2 size{540, 960};
};

}  // namespace merrodale
