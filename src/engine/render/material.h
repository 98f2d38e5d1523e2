#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"

namespace merrodale {

/// The named value that makes a model sway like a plant being shaken; 0 is still and 2 is lively.
inline constexpr char kSwayAmplitude[] = "_MBAmplitude";

/// What can change about the look of a model while it shows.
struct Material {
    float Value(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? 0 : found->second;
    }

    /// Multiplies the model's colours; an alpha below 1 fades it.
    Color color;
    /// Its y moves the stripes of a shared material along their shapes' +z, by one stripe from 0 to 1.
    glm::vec2 textureOffset{0};
    std::map<std::string, float> values;
};

/// The materials that shapes ask for by name. Changing one changes every shape that wears it, in every model.
class SharedMaterials {
public:
    /// The reference stays good for as long as the engine lives.
    Material& Get(const std::string& name) { return materials[name]; }

private:
    std::map<std::string, Material> materials;
};

}  // namespace merrodale
