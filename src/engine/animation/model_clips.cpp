/*
 * Gives a node one clip player, filled on the first call from the clip sets its model lists.
 */
#include "engine/animation/model_clips.h"

#include "engine/render/model.h"
#include "engine/scene/engine.h"

namespace merrodale {

ClipPlayer& ModelClips(Node& node) {
    if (auto* existing = node.Get<ClipPlayer>()) return *existing;
    const Model* model = node.Get<Model>();
    // Thrown before the player is added, or later calls would find an empty one.
    if (model == nullptr) throw std::logic_error(node.Path() + " has no model to take clips from");
    auto& player = node.Add<ClipPlayer>();
    for (const auto& clips : model->Clips()) {
        player.AddClips(node.GetEngine().Service<ClipLibrary>().Load(clips, model->Name()));
    }
    return player;
}

}  // namespace merrodale
