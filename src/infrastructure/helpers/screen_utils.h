#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/task.h"
#include "engine/widgets/geometry.h"

namespace merrodale {

class Engine;

/// Saves pictures of the screen.
class ScreenUtils : public Owner {
public:
    using Callback = std::function<void(const std::filesystem::path& file)>;

    ScreenUtils(Engine& engine, std::filesystem::path dataFolder);

    /// Writes that part of the screen as a PNG file, two frames on, and then calls back. Without a path the file gets a
    /// new name in the data folder. A failure is logged, and there is no call.
    Task<> ScreenCapture(Rect rect, Callback callback, std::filesystem::path filePath = {});

private:
    Engine& engine;
    std::filesystem::path dataFolder;
};

}  // namespace merrodale
