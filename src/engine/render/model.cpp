/*
 * Mirrors a model's parts as scene nodes, then on each Submit reads those nodes back for matrices,
 * visibility and opacity. `parts` and `asset.parts` share their indices, which is what pairs a
 * node with its meshes.
 */
#include "engine/render/model.h"

#include "engine/render/draw_list.h"
#include "engine/render/models/model_library.h"
#include "engine/scene/engine.h"

namespace merrodale {

Model& Model::AddTo(Node& node, std::string_view name) {
    Model& model = node.Add<Model>(node.GetEngine().Service<ModelLibrary>().Get(name));
    // Part 0 is the given node itself, so its position, rotation and active state are left alone.
    model.parts.emplace_back(node);
    for (size_t i = 1; i < model.asset.parts.size(); ++i) {
        const ModelPart& part = model.asset.parts[i];
        // A parent must come before its children in the asset, since its node is looked up here.
        Node& child = model.parts[part.parent]->AddChild(part.name);
        child.SetLocalPosition(part.position);
        child.SetLocalRotation(part.rotation);
        child.SetActive(!part.hidden);
        model.parts.emplace_back(child);
    }
    return model;
}

void Model::Submit(DrawList& list, const Camera&) {
    if (!asset.hasMeshes) GetEngine().Service<ModelLibrary>().WithMeshes(asset.name);
    const float sway = material.Value(kSwayAmplitude);
    for (size_t i = 0; i < parts.size(); ++i) {
        const Handle<Node>& node = parts[i];
        if (!node || !node->IsActiveInHierarchy()) continue;
        const Color tint = material.color.WithAlpha(material.color.a * node->OpacityInHierarchy());
        // Only the root part can count as static.
        list.Add(asset.parts[i], {node->WorldMatrix(), tint.ToVec4(), sway}, asset.isStatic && i == 0);
    }
}

const std::string& Model::Name() const {
    return asset.name;
}

const std::vector<std::shared_ptr<const Json>>& Model::Clips() const {
    return asset.clips;
}

Model& SpawnModel(Node& parent, std::string_view name) {
    // Arguments are cut off first, so a slash in them does no harm. Without a slash, npos + 1
    // wraps to 0 and the whole path is kept.
    const std::string_view path = name.substr(0, name.find('?'));
    return Model::AddTo(parent.AddChild(std::string(path.substr(path.find('/') + 1))), name);
}

}  // namespace merrodale
