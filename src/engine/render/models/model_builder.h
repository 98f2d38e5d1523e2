#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/models/model_asset.h"

namespace merrodale {

enum class ModelDetail { kPartsOnly, kWithMeshes };

/// Gives the definition with a full name, or throws ModelError.
using FindModelDefinition = std::function<const ModelDefinition&(const std::string& name)>;

/// Builds "folder/model?parameter=value&...". The parts come out the same at either detail, and finding only them skips
/// nearly all of the work. Throws ModelError.
ModelAsset BuildModel(std::string_view name, ModelDetail detail, const FindModelDefinition& find,
                      const ModelScope& palette);

}  // namespace merrodale
