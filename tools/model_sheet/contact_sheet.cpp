/*
 * Draws models one at a time into square bitmaps and pastes these onto a paper-coloured sheet. A
 * picture comes either straight from the renderer, as on a page, or from a temporary stage in the
 * engine's scene with a floor and a fitted camera. The engine is shared by all the cells, so each
 * stage is taken down before the next goes up.
 */
#include "model_sheet/contact_sheet.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/model.h"
#include "engine/render/models/model_library.h"
#include "engine/render/renderer.h"
#include "engine/render/viewport.h"
#include "engine/scene/engine.h"

namespace merrodale {
namespace {

constexpr Pixel kPaper{255, 243, 218, 255};
constexpr int kGap = 2;
constexpr float kCameraDistance = 200;

// Aims the camera from the origin first, so that the model's outline is measured along the
// camera's own axes. The centre found there then leads back to a place in the world by way of
// `Right` and `Up`.
void Frame(Camera& camera, const ModelAsset& model, const SheetOptions& options) {
    Node& node = camera.GetNode();
    node.SetLocalPosition(Vec3(0));
    node.SetLocalEuler({options.pitch, options.yaw + 180, 0});
    DrawList list;
    list.Add(model, {camera.View()});
    Bounds outline;
    for (const DrawItem& item : list.Items()) {
        for (const MeshVertex& vertex : item.mesh->vertices) {
            outline.Include(Vec3(item.instance.matrix * Vec4(vertex.position, 1)));
        }
    }
    // A model without vertices gets a box of 2 units, so that the size stays above zero.
    if (outline.IsEmpty()) outline = {Vec3(-1), Vec3(1)};
    // The size is half the height in view. An outline 10 wide and 4 high gives 5.6, so 11.2 units
    // fit and 0.6 stays free on either side.
    camera.orthographicSize = options.reach > 0 ? options.reach : 0.56f * std::max(outline.Size().x, outline.Size().y);
    node.SetLocalPosition(camera.Right() * outline.Center().x + camera.Up() * outline.Center().y -
                          node.Forward() * kCameraDistance);
}

Bitmap DrawInWorld(Engine& engine, const std::string& name, const SheetOptions& options) {
    Node& stage = engine.Root().AddChild("Stage");
    SpawnModel(stage, "studio/floor");
    SpawnModel(stage, name);
    // Only the model is measured; the floor would otherwise widen the view.
    Frame(stage.AddChild("Camera").Add<Camera>(), engine.Service<ModelLibrary>().WithMeshes(name), options);
    engine.Service<Viewport>().size = Vec2(static_cast<float>(options.cellSize));
    Bitmap picture = engine.Service<Renderer>().Capture();
    stage.Destroy();
    // Lets the engine go on from the destruction without any time passing.
    engine.Step(0);
    return picture;
}

/// The picture's colours are premultiplied.
void Paste(const Bitmap& picture, Bitmap& sheet, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Pixel over = picture.At(x, y);
            Pixel& under = sheet.At(left + x, top + y);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
                // With colour 100 and alpha 128 over 255 this gives 100 + 127 = 227. The limit
                // keeps a bright, nearly clear pixel from wrapping round.
                under.*channel = std::min(255, over.*channel + under.*channel * (255 - over.a) / 255);
            }
        }
    }
}

}  // namespace

std::vector<std::string> MatchModels(Engine& engine, const std::vector<std::string>& patterns) {
    std::vector<std::string> names;
    for (const std::string& pattern : patterns) {
        const size_t star = pattern.substr(0, pattern.find('?')).find('*');
        if (star == std::string::npos) {
            names.push_back(pattern);
            continue;
        }
        for (const std::string& name : engine.Service<ModelLibrary>().Names()) {
            if (name.starts_with(pattern.substr(0, star))) names.push_back(name + pattern.substr(star + 1));
        }
    }
    return names;
}

Bitmap DrawContactSheet(Engine& engine, const std::vector<std::string>& names, const SheetOptions& options) {
    const int count = static_cast<int>(names.size());
    const int columns = std::clamp(count, 1, options.columns);
    const int pitch = options.cellSize + kGap;
    // Seven names in five columns need (7 + 4) / 5 = 2 rows, so cells of 300 make a sheet of
    // 1510x604. The seventh picture goes to 302, 302.
    Bitmap sheet(columns * pitch, (count + columns - 1) / columns * pitch, kPaper);
    for (int i = 0; i < count; ++i) {
        const Bitmap picture = options.asPictures ? engine.Service<Renderer>().DrawModel(names[i], options.cellSize)
                                                  : DrawInWorld(engine, names[i], options);
        Paste(picture, sheet, i % columns * pitch, i / columns * pitch);
    }
    return sheet;
}

}  // namespace merrodale
