#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/graphics_device.h"
#include "engine/render/material.h"
#include "engine/render/model_picture.h"
#include "engine/render/models/model_library.h"
#include "engine/render/viewport.h"
#include "engine/render/world_painter.h"
#include "engine/scene/engine.h"

namespace merrodale {
namespace {

constexpr int kSamples = 4;
// What shows where no camera does.
constexpr Color kBackdrop = Color::Hex(0x252350);
// Game time is wound back this often before a shader sees it, since a float loses its fractions in a long game.
constexpr double kShaderTimeSpan = 3600;

void Clear(Color color) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gather(Engine& engine, const Camera& camera, DrawList& list) {
    // A copy, since nothing stops a drawable from adding another while it is asked.
    const std::vector<Component*> drawables = engine.LiveDrawables();
    for (Component* component : drawables) {
        auto& drawable = static_cast<Drawable&>(*component);
        if (camera.Sees(drawable.GetNode().Layer())) RunGuarded([&] { drawable.Submit(list, camera); });
    }
}

}  // namespace

struct Renderer::Resources {
    Resources(SharedMaterials& materials, bool isSoftware) : painter(materials, isSoftware) {}

    WorldPainter painter;
    DrawList list;
    // The world is multisampled. The overlay smooths its own edges, and is far cheaper to draw without.
    std::optional<gl::Framebuffer> world;
    std::optional<gl::Framebuffer> frame;
};

Renderer::Renderer(Engine& engine)
    : engine(engine), device(engine.Service<GraphicsDevice>()), models(engine.Service<ModelLibrary>()) {}

Renderer::~Renderer() {
    // Another game's context may have become the current one since.
    if (resources) RunGuarded([this] { device.Activate(); });
}

Renderer::Resources& Renderer::Prepare() {
    device.Activate();
    if (!resources) resources = std::make_unique<Resources>(engine.Service<SharedMaterials>(), device.IsSoftware());
    return *resources;
}

void Renderer::DrawToWindow() {
    DrawFrame(chosenQuality.value_or(device.IsSoftware() ? ShadowQuality::kCached : ShadowQuality::kLive), true);
    resources->frame->CopyToWindow();
}

Bitmap Renderer::Capture() {
    DrawFrame(chosenQuality.value_or(ShadowQuality::kLive), false);
    Bitmap picture = resources->frame->Read();
    for (Pixel& pixel : picture.pixels) {
        pixel.a = UINT8_MAX;
    }
    return picture;
}

void Renderer::DrawFrame(ShadowQuality quality, bool mayPutOff) {
    auto& [painter, list, world, frame] = Prepare();
    engine.beforeDraw.Raise();
    const glm::ivec2 size = glm::max(engine.Service<Viewport>().size, 1.0f);
    if (!frame || frame->Size() != size) {
        world.emplace(size, kSamples);
        frame.emplace(size, 1);
    }

    const std::vector<Camera*> cameras = Camera::AllLive(engine);
    const auto time = static_cast<float>(std::fmod(engine.Time(), kShaderTimeSpan));
    trianglesInView = 0;
    world->Bind();
    if (cameras.empty() || !cameras.front()->background) Clear(kBackdrop);
    for (const Camera* camera : cameras) {
        if (camera->background) Clear(*camera->background);
        list.Clear();
        Gather(engine, *camera, list);
        if (list.Items().empty()) continue;
        trianglesInView +=
            painter.Draw(list, {camera->View(), camera->Projection(), camera->grade, time, quality}, *world);
    }
    // Until now a software rasteriser has coloured only whole portions of the world (see WorkPacer).
    glFlush();
    if (overlay.paint) overlay.paint(size, mayPutOff);
    world->CopyTo(*frame);
    if (overlay.draw) overlay.draw(size);
}

void Renderer::ForgetMeshes() {
    if (resources) Prepare().painter.ForgetAll();
}

Bitmap Renderer::DrawModel(std::string_view name, int size) {
    // The view may stand anywhere among the arguments, since a skin adds its own after it.
    constexpr std::string_view kViewArgument = "view=";
    std::string key(name);
    key += key.find('?') == std::string::npos ? "?detail=2" : "&detail=2";
    std::string viewName = "default";
    if (const size_t joint = std::min(key.find("?view="), key.find("&view=")); joint != std::string::npos) {
        const size_t value = joint + 1 + kViewArgument.size();
        const size_t end = key.find('&', value);
        viewName = key.substr(value, end - value);
        key.erase(joint + 1, end - joint);
    }
    const ModelAsset model = models.BuildAfresh(key);
    const auto view = model.views.find(viewName);
    const bool found = view != model.views.end();
    if (!found && viewName != "default") LogError("The model {} has no view {}", name, viewName);
    return DrawModelPicture(Prepare().painter, model, found ? view->second : ModelView(), size);
}

}  // namespace merrodale
