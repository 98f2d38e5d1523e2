#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/models/model_scope.h"
#include "engine/render/models/model_value.h"

namespace merrodale {

/// A formula in a model, parsed once and evaluated for every copy that is built. docs/models.md gives the grammar.
using Expression = std::function<ModelValue(ModelScope&)>;

/// These throw ModelError for bad syntax, and so does evaluating with unknown names or values of the wrong kind.
Expression ParseExpression(std::string_view text);
/// A name with expressions in braces, such as "wheel_{i + 1}".
Expression ParseNamePattern(std::string_view text);

Expression ConstantExpression(ModelValue value);
Expression ListExpression(std::vector<Expression> items);

}  // namespace merrodale
