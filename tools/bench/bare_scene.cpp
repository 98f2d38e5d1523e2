/*
 * Builds a triangle grid in clip space once, then draws it with a constant colour through a
 * multisampled target into the window. The constructor does all the uploading, so a draw only
 * binds and issues calls.
 */
#include "bench/bare_scene.h"

#include <cmath>

namespace merrodale::bench {
namespace {

constexpr int kSamples = 4;
constexpr std::string_view kVertexShader = "layout(location = 0) in vec4 at; void main() { gl_Position = at; }";
constexpr std::string_view kFragmentShader = "out vec4 pixel; void main() { pixel = vec4(0.5); }";

}  // namespace

BareScene::BareScene(glm::ivec2 size, int triangles)
    : triangles(triangles), shader(kVertexShader, kFragmentShader), target(size, kSamples), resolved(size, 1) {
    // Keeps the cells about square and rounds up. For 10000 triangles at 540x960, sqrt(5000 * 540
    // / 960) is 53.03, which gives 54 columns and 93 rows: 5022 cells for the 5000 needed.
    const auto columns = static_cast<uint32_t>(std::sqrt(triangles / 2.0 * size.x / size.y)) + 1;
    const uint32_t rows = triangles / 2 / columns + 1;
    std::vector<glm::vec2> points;
    std::vector<uint32_t> corners;
    for (uint32_t row = 0; row <= rows; ++row) {
        for (uint32_t column = 0; column <= columns; ++column) {
            const auto here = static_cast<uint32_t>(points.size());
            const uint32_t above = here + columns + 1;
            points.push_back(glm::vec2(column, row) / glm::vec2(columns, rows) * 2.0f - 1.0f);
            // The last row and column of points only close the cells before them.
            if (row == rows || column == columns) continue;
            corners.insert(corners.end(), {here, here + 1, above, above, here + 1, above + 1});
        }
    }
    // The vertex array records the index buffer bound while it is bound itself, so it comes first.
    layout.Bind();
    indices.Upload(corners, GL_STATIC_DRAW);
    vertices.Upload(points, GL_STATIC_DRAW);
    layout.Attribute(0, 2, GL_FLOAT, sizeof(glm::vec2), 0);
}

void BareScene::DrawToWindow() const {
    target.Bind();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    shader.Use();
    layout.Bind();
    // Draws the exact number asked for; the few surplus cells of the last row are left out.
    glDrawElements(GL_TRIANGLES, 3 * triangles, GL_UNSIGNED_INT, nullptr);
    glDisable(GL_DEPTH_TEST);
    target.CopyTo(resolved);
    resolved.CopyToWindow();
}

}  // namespace merrodale::bench
