#pragma once

#include <string_view>

#include "engine/render/models/model_scope.h"
#include "engine/render/models/model_value.h"

namespace merrodale {

using ModelFunction = ModelValue (*)(const ModelValue::List& arguments, ModelScope& scope);

/// A function or operator of the expressions in models. Throws ModelError when there is none of that name that takes
/// that many arguments.
ModelFunction FindModelFunction(std::string_view name, size_t argumentCount);

}  // namespace merrodale
