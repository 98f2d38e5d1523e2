#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/models/model_value.h"

namespace merrodale {

/// The names that an expression can see, and its dice. Variables end at the edge of a model, whereas a theme (the
/// palette is the outermost one) reaches into every model used beneath it. The dice depend only on the way from the
/// root to this scope, so a model comes out the same whichever of its branches are skipped.
class ModelScope {
public:
    enum class Kind { kBlock, kModel };

    ModelScope() = default;
    ModelScope(const ModelScope& outer, uint32_t branch, Kind kind = Kind::kBlock);

    void Define(std::string name, ModelValue value);
    void DefineTheme(std::string name, ModelValue value);
    /// Throws ModelError for an unknown name.
    const ModelValue& Lookup(std::string_view name) const;
    /// A word stands for the theme's entry of that name, so that a colour can be passed as "hue=blue".
    const ModelValue& Resolve(const ModelValue& value) const;

    /// The next number in [0, 1).
    float Roll();

private:
    using Bindings = std::vector<std::pair<std::string, ModelValue>>;

    const ModelValue& LookupTheme(std::string_view name) const;

    const ModelScope* outer = nullptr;
    Kind kind = Kind::kModel;
    Bindings variables;
    Bindings theme;
    uint32_t seed = 0;
    uint32_t rolls = 0;
};

}  // namespace merrodale
