#pragma once

#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/models/mesh.h"
#include "engine/render/models/model_definition.h"

namespace merrodale {

/// A piece of a model that can move on its own; one without shapes is an anchor point.
struct ModelPart {
    std::string name;
    /// An index into the model's parts, always smaller than this part's own.
    size_t parent = 0;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    /// The part at rest, in the model's space.
    glm::mat4 rest{1};
    bool hidden = false;
    std::vector<Mesh> meshes;
};

/// A model built for one set of arguments. Its first part is the model itself.
struct ModelAsset {
    /// What shows at rest.
    bool IsShown(size_t part) const;
    int Triangles() const;

    std::string name;
    std::vector<ModelPart> parts = std::vector<ModelPart>(1);
    bool isStatic = false;
    std::map<std::string, ModelView> views;
    /// Its own clips first, then those of the models it uses.
    std::vector<std::shared_ptr<const Json>> clips;
    /// Building the triangles waits until something is drawn.
    bool hasMeshes = false;
};

}  // namespace merrodale
