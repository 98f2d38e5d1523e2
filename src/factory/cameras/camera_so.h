#pragma once

#include <vector>

#include "engine/core/math.h"

namespace merrodale {

class Archive;
class AssetLibrary;

/// The last touch that a factory level gives the picture.
struct PostProcessProfile {
    Vec3 Filter{1};
    float Saturation = 1;
    float Contrast = 1;

    void Serialize(Archive& archive);
};

struct CameraSo {
    explicit CameraSo(const AssetLibrary& assets);

    /// By factory level; later levels share the last.
    std::vector<PostProcessProfile> PostProcessProfiles;
};

}  // namespace merrodale
