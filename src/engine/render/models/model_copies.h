#pragma once

#include <glm/mat4x4.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/models/model_value.h"

namespace merrodale {

class EntryReader;

/// One of the copies that an entry makes of itself: where it goes, and the variables that tell it from the others.
struct ModelCopy {
    glm::mat4 placement{1};
    std::vector<std::pair<std::string, ModelValue>> variables;
};

/// Follows an entry's repeating and mirroring fields; with none there is a single copy. Throws ModelError.
std::vector<ModelCopy> ListCopies(EntryReader& reader);

}  // namespace merrodale
