/*
 * Compares the single matrix and offset of a colour grade with the same grade worked out step by
 * step.
 */
#include "engine/render/color_grade.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/epsilon.hpp>
#include <glm/vector_relational.hpp>

namespace merrodale {
namespace {

// The grade as it reads: towards the colour's grey, then towards middle grey, then through the filter.
glm::vec3 StepByStep(const ColorGrade& grade, glm::vec3 rgb) {
    // The weights add up to 1, so a grey colour is its own grey and saturation leaves it alone.
    const float grey = glm::dot(rgb, glm::vec3(0.3f, 0.59f, 0.11f));
    rgb = glm::mix(glm::vec3(grey), rgb, grade.saturation);
    // Nothing is clamped, as that would break the match with an affine map: at contrast 1.2, white
    // becomes 0.5 + 0.5 * 1.2 = 1.1 before the filter.
    return glm::mix(glm::vec3(0.5f), rgb, grade.contrast) * grade.filter;
}

TEST(ColorGradeTest, TheAffineMapGradesAsTheStepsDo) {
    const ColorGrade dusk{.filter = {1.0f, 0.8f, 0.9f}, .saturation = 0.7f, .contrast = 1.2f};
    for (const ColorGrade& grade : {ColorGrade{}, dusk, ColorGrade{.saturation = 0}}) {
        const auto [matrix, offset] = grade.AsAffineMap();
        // Black tests the offset alone, since the matrix adds nothing to it.
        for (const glm::vec3 rgb :
             {glm::vec3(0), glm::vec3(1), glm::vec3(0.9f, 0.4f, 0.1f), glm::vec3(0.1f, 0.2f, 0.8f)}) {
            const glm::vec3 mapped = matrix * rgb + offset;
            EXPECT_TRUE(glm::all(glm::epsilonEqual(mapped, StepByStep(grade, rgb), 1e-5f)))
                << mapped.r << " " << mapped.g << " " << mapped.b;
        }
    }
}

}  // namespace
}  // namespace merrodale
