#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace merrodale {

/// Many copies of one model at rest, such as a pile of goods, without an object for each.
class ModelInstances : public Drawable {
public:
    explicit ModelInstances(std::string modelName) : modelName(std::move(modelName)) {}

    void Submit(DrawList& list, const Camera& camera) override;

    std::string modelName;
    /// In the node's space.
    std::vector<Instance> instances;
};

}  // namespace merrodale
