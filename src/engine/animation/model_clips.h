#pragma once

#include "engine/animation/clip_player.h"

namespace merrodale {

/// The player of the clips of the model on `node`, added on first use.
ClipPlayer& ModelClips(Node& node);

}  // namespace merrodale
