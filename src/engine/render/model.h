#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace merrodale {

class Json;
struct ModelAsset;

/// Shows a model of assets/models (docs/models.md) at its node. Each part of the model is an ordinary object below
/// that node, which can be found by name, moved, hidden or given children. No triangle is built until it is drawn.
class Model : public Drawable {
public:
    /// Adds the component and the parts' objects to `node`, even while that is inactive.
    static Model& AddTo(Node& node, std::string_view name);

    void Submit(DrawList& list, const Camera& camera) override;

    /// With its arguments.
    const std::string& Name() const;
    /// The "clips" of its own description, then those of the models it uses.
    const std::vector<std::shared_ptr<const Json>>& Clips() const;

    Material material;

private:
    friend class Node;

    explicit Model(const ModelAsset& asset) : asset(asset) {}

    const ModelAsset& asset;
    std::vector<Handle<Node>> parts;
};

/// A new child of `parent` that shows the model and is named after it: "barrel" for "props/barrel?hue=red".
Model& SpawnModel(Node& parent, std::string_view name);

}  // namespace merrodale
