#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace merrodale {

class Engine;

struct SheetOptions {
    /// As a page would show them, rather than as they stand in the world.
    bool asPictures = false;
    int cellSize = 300;
    int columns = 5;
    float yaw = 35;
    float pitch = 44;
    /// Half of the height in view; 0 fits each model into its cell.
    float reach = 0;
};

/// The names that match, in order. A "*" at the end of a name, before its arguments, stands for any ending.
std::vector<std::string> MatchModels(Engine& engine, const std::vector<std::string>& patterns);

/// The models side by side, from left to right and then downwards. The engine's scene should be empty.
Bitmap DrawContactSheet(Engine& engine, const std::vector<std::string>& names, const SheetOptions& options);

}  // namespace merrodale
