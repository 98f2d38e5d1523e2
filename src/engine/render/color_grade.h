#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>
#include <utility>

namespace merrodale {

/// A camera's last touch to every colour. The default changes nothing.
struct ColorGrade {
    glm::vec3 filter{1};
    float saturation = 1;
    float contrast = 1;
    /// The colour of the daylight. Unlike the filter, it leaves alone whatever glows.
    glm::vec3 daylight{1};

    /// The filter, saturation and contrast as one map, `matrix * rgb + offset`: towards the colour's grey by the
    /// saturation, then towards middle grey by the contrast, then through the filter.
    std::pair<glm::mat3, glm::vec3> AsAffineMap() const;

    bool operator==(const ColorGrade&) const = default;
};

}  // namespace merrodale
