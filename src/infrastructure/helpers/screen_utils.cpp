#include "infrastructure/helpers/screen_utils.h"

#include "engine/net/digest.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/storage/durable_file.h"

namespace merrodale {

ScreenUtils::ScreenUtils(Engine& engine, std::filesystem::path dataFolder)
    : Owner(engine.GetScheduler()), engine(engine), dataFolder(std::move(dataFolder)) {}

Task<> ScreenUtils::ScreenCapture(Rect rect, Callback callback, std::filesystem::path filePath) {
    co_await NextFrame();
    const glm::ivec2 corner = rect.corner, size = rect.size;
    const Bitmap picture = engine.Service<Renderer>().Capture().Cropped(corner.x, corner.y, size.x, size.y);
    co_await NextFrame();  // Drawing and encoding in one frame would make it stutter.
    if (filePath.empty()) filePath = dataFolder / (NewGuid() + ".png");
    // Like every file that the game writes, by a new file renamed into place, which never follows a link at the name.
    StagedFile(filePath, picture.EncodePng()).Commit();
    callback(filePath);
}

}  // namespace merrodale
