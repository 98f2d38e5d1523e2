/*
 * Draws the widgets in two steps that the renderer calls. `Paint` lays out the canvases and lets
 * each graphic in reach add triangles to a `Painter`, without needing the GL objects. `Draw` then
 * creates those objects if need be, uploads new atlas bitmaps, submits the batches and discards
 * the painter, so what was painted is drawn once. The atlas is shared by both steps: painting
 * fills it and drawing takes its uploads.
 */
#include "engine/widgets/widget_renderer.h"

#include <deque>
#include <utility>

#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/widgets/font.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/sprite_library.h"

namespace merrodale {
namespace {

// Positions arrive in pixels with y down, so the y axis is flipped for clip space: on a screen 200
// high, y = 0 becomes 1 and y = 200 becomes -1.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;
layout(location = 4) in vec2 fromCenter;
layout(location = 5) in vec4 roundedRect;
uniform vec2 screenSize;
out vec2 atlasUv;
centroid out vec4 tint;
flat out float greyness;
out vec2 shapePoint;
flat out vec4 shape;

void main() {
    atlasUv = uv;
    tint = color;
    greyness = grey;
    shapePoint = fromCenter;
    shape = roundedRect;
    gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

// Colours are premultiplied by alpha, so coverage scales all four channels, and the blue cast of
// the grey is scaled by alpha to leave transparent pixels empty. `shape` holds the half size of
// the core, the corner radius and half the width of the fade: with a fade of 1, coverage is 1 at
// one unit inside the edge, 0.5 on it and 0 at one unit outside.
constexpr const char* kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 atlasUv;
centroid in vec4 tint;
flat in float greyness;
in vec2 shapePoint;
flat in vec4 shape;
out vec4 pixel;

/// How much of a rounded rectangle covers the pixel: all of it within its fading edge, none beyond.
float Coverage() {
    if (shape.w <= 0.0) return 1.0;
    vec2 beyondCore = abs(shapePoint) - shape.xy;
    float outside = length(max(beyondCore, 0.0)) + min(max(beyondCore.x, beyondCore.y), 0.0) - shape.z;
    return clamp(0.5 - outside / (2.0 * shape.w), 0.0, 1.0);
}

void main() {
    pixel = texture(atlas, atlasUv) * tint * Coverage();
    vec3 coolGrey = dot(pixel.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.85, 0.86, 0.8) + vec3(0.09, 0.09, 0.2) * pixel.a;
    pixel.rgb = mix(pixel.rgb, coolGrey, greyness);
})";

// Shadows, outlines and overhanging letters reach this far outside a widget, in canvas units.
constexpr float kOverhang = 40;
// A page full of new portraits has them all within a few frames, while it is still sliding in.
constexpr std::chrono::milliseconds kTimeForPictures{15};

}  // namespace

struct WidgetRenderer::Gpu {
    // The attribute numbers must match the locations in the vertex shader, and the types the
    // fields of `Painter::Vertex`.
    Gpu() {
        using Vertex = Painter::Vertex;
        vertexArray.Bind();
        vertices.Bind();
        indices.Bind();
        vertexArray.Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        vertexArray.Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        vertexArray.Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
        vertexArray.Attribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, grey));
        vertexArray.Attribute(4, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, fromCenter));
        vertexArray.Attribute(5, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, roundedRect));
    }

    gl::Shader shader{kVertexShader, kFragmentShader};
    gl::VertexArray vertexArray;
    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    std::deque<gl::Texture> pages;
};

WidgetRenderer::WidgetRenderer(Engine& engine) : engine(engine), device(engine.Service<GraphicsDevice>()) {
    engine.Service<Renderer>().SetOverlay({.paint = [this](glm::ivec2, bool mayPutOff) { Paint(mayPutOff); },
                                           .draw = [this](glm::ivec2 size) { Draw(size); }});
}

WidgetRenderer::~WidgetRenderer() {
    // The GL objects are destroyed after this body, as members, and need the device active by
    // then. If nothing was ever drawn there are none.
    if (gpu) RunGuarded([this] { device.Activate(); });
}

void WidgetRenderer::ForgetPictures() {
    // Only the atlas is replaced. The textures in `gpu` stay and take the new uploads.
    atlas = Atlas();
    atlasWasEmptied = true;
}

void WidgetRenderer::Paint(bool mayPutOff) {
    // What was on show before the atlas was emptied must not blink.
    const bool emptied = std::exchange(atlasWasEmptied, false) || atlas.Trim();
    Painter& painter = painted.emplace(atlas, engine.Service<Font>(), engine.Service<SpriteLibrary>());
    // The time limit lets pictures wait for a later frame, so it is left off when the atlas has
    // just been emptied: everything on show must then be drawn again at once.
    if (mayPutOff && !emptied) painter.timeForPictures = kTimeForPictures;
    Paint(painter);
}

void WidgetRenderer::Paint(Painter& painter) const {
    const Layout layout(engine);
    for (const PlacedWidget& placed : layout.Widgets()) {
        // The overhang is scaled to pixels: at 2 pixels per unit the rectangle grows by 80 on each
        // side before it is tested against the clip.
        const Rect reach = placed.ScreenRect().Inset(-kOverhang * placed.pixelsPerUnit);
        if (placed.alpha <= 0 || placed.toScreen.Scale() == 0 || reach.Intersection(placed.clip).IsEmpty()) continue;
        for (const Graphic* graphic : placed.graphics) {
            // Set afresh for each graphic, so that changes one makes to the state do not reach the
            // next.
            painter.state = {placed.toScreen, placed.clip,       placed.pixelsPerUnit,
                             placed.alpha,    placed.brightness, placed.grey};
            RunGuarded([&] { graphic->Paint(painter, placed.box.size); });
        }
    }
}

void WidgetRenderer::Draw(glm::ivec2 size) {
    if (!painted) return;
    if (!gpu) gpu = std::make_unique<Gpu>();
    // Uploads come before `Submit`, whose batches sample these pages.
    for (const Atlas::Upload& upload : atlas.TakeUploads()) {
        // Pages appear in order, one at a time: with two textures present, an upload for page 2
        // adds the third.
        if (upload.page == std::ssize(gpu->pages)) gpu->pages.emplace_back(glm::ivec2(Atlas::kPageSize));
        gpu->pages[upload.page].Upload(upload.bitmap, upload.corner);
    }
    Submit(*painted, size);
    painted.reset();
}

void WidgetRenderer::Submit(const Painter& painter, glm::ivec2 size) {
    gpu->shader.Use();
    gpu->shader.Set("screenSize", Vec2(size));
    gpu->vertexArray.Bind();
    gpu->vertices.Upload(painter.vertices, GL_STREAM_DRAW);
    gpu->indices.Upload(painter.indices, GL_STREAM_DRAW);

    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Source colours are already multiplied by alpha; using GL_SRC_ALPHA here would darken soft
    // edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (size_t i = 0; i < painter.batches.size(); ++i) {
        const Painter::Batch& batch = painter.batches[i];
        // A batch stores only its start and runs up to the next one's, or to the end of the
        // indices if it is the last.
        const size_t end = i + 1 < painter.batches.size() ? painter.batches[i + 1].firstIndex : painter.indices.size();
        const glm::ivec2 from(glm::round(batch.clip.corner));
        const glm::ivec2 to(glm::round(batch.clip.End()));
        // Scissor rectangles count y from the bottom: a clip from y = 10 to 30 on a screen 100
        // high starts at 70 and is 20 high.
        glScissor(from.x, size.y - to.y, to.x - from.x, to.y - from.y);
        gpu->pages[batch.page].Bind();
        // The offset is in bytes, so a batch that starts at index 6 passes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - batch.firstIndex), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace merrodale
