#pragma once

#include <glm/vec3.hpp>

namespace merrodale {

/// A camera's last touch to every colour. The default changes nothing.
struct ColorGrade {
    glm::vec3 filter{1};
    float saturation = 1;
    float contrast = 1;
    /// The colour of the daylight. Unlike the filter, it leaves alone whatever glows.
    glm::vec3 daylight{1};

    bool operator==(const ColorGrade&) const = default;
};

}  // namespace merrodale
