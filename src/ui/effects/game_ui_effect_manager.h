#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace merrodale {

struct ShowCollectionEffectSEArg;

/// Sends a reward's icons flying from where it was shown to its counter. Its node fills the canvas.
class GameUIEffectManager : public Component {
public:
    void ShowCollectionEffect(const ShowCollectionEffectSEArg& request);

    /// Both by SHOW_COLLECTION_EFFECT_TYPE. A type without a target flies to the request's own.
    std::vector<std::string> sprites;
    std::vector<Node*> defTarget;
};

}  // namespace merrodale
