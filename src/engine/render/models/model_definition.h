#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/render/models/expression.h"

namespace merrodale {

/// One object in a model's description: a shape, a group, a use of another model, or several of these at once.
struct ModelEntry {
    using Bindings = std::vector<std::pair<std::string, Expression>>;

    bool Has(std::string_view field) const { return fields.contains(field); }

    /// The file and the way to this entry, for errors.
    std::string where;
    /// The field that names its shape; empty when it has none.
    std::string shape;
    /// The model that it uses, when that name has no expressions in it.
    std::string fixedUse;
    std::map<std::string, Expression, std::less<>> fields;
    Bindings lets;
    Bindings theme;
    Bindings arguments;
    std::vector<ModelEntry> children;
};

/// How a model is framed when it becomes a picture. Without a radius the picture is fitted round all of it.
struct ModelView {
    float yaw = 30;
    float pitch = 24;
    glm::vec3 center{0};
    float radius = 0;
};

/// A model as its file describes it, before it is given arguments.
struct ModelDefinition {
    std::string folder;
    ModelEntry::Bindings parameters;
    ModelEntry root;
    bool isStatic = false;
    std::map<std::string, ModelView> views;
    /// Left as written, for the clip player to read.
    std::shared_ptr<const Json> clips;
    std::map<std::string, std::string> swaps;  // by full name: a model, and the one that stands in for it
};

/// Both throw ModelError, which names `where` and the field.
ModelDefinition ParseModel(const Json& description, const std::string& folder, const std::string& where);
ModelEntry::Bindings ParseBindings(const Json& object, const std::string& where);

}  // namespace merrodale
