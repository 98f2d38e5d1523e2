#pragma once

#include "factory/cameras/free_camera.h"
#include "infrastructure/channels/camera_channels.h"

namespace merrodale {

/// The free camera with its stick, its look-around pad and its way out, all hidden until the channel switches it on.
void BuildFreeCamera(Node& root, const plan::Area& bounds, FreeCameraSwitchSE& freeCameraSwitchSE);

}  // namespace merrodale
