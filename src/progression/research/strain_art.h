#pragma once

#include <string>

#include "engine/core/format.h"

namespace merrodale {

/// The picture of a ripe plant of a strain, given as a WEED_LEVEL_TYPE value.
inline std::string StrainSprite(int level) {
    return Format("model:plants/DM_{0}_05", level + 1);
}

/// A bed of them.
inline std::string FieldSprite(int level) {
    return Format("model:fields/patch?strain={0}", level + 1);
}

}  // namespace merrodale
