/*
 * Folds saturation, contrast and filter into one matrix and offset, leaving daylight out.
 */
#include "engine/render/color_grade.h"

#include <glm/matrix.hpp>

namespace merrodale {

std::pair<glm::mat3, glm::vec3> ColorGrade::AsAffineMap() const {
    constexpr glm::vec3 kLuminance(0.3f, 0.59f, 0.11f);
    // At saturation 0 every row is the luminance weights, so all channels get the same grey.
    const glm::mat3 saturate =
        saturation * glm::mat3(1) + (1 - saturation) * glm::outerProduct(glm::vec3(1), kLuminance);
    glm::mat3 filtering(1);
    for (int channel = 0; channel < 3; ++channel) {
        filtering[channel][channel] = filter[channel];
    }
    // Contrast turns about 0.5: a contrast of 2 offsets by -0.5 before the filter scales it.
    return {filtering * contrast * saturate, filter * 0.5f * (1 - contrast)};
}

}  // namespace merrodale
