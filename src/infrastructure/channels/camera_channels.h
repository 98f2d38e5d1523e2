#pragma once

#include "engine/core/channel.h"
#include "infrastructure/enums/view_types.h"

namespace merrodale {

/// Moves the world camera to one of its stored views.
struct CameraViewChangeSEArg {
    CAMERA_VIEW_TYPE CameraViewType = CAMERA_VIEW_TYPE::DEFAULT;
    CAMERA_VIEW_MOVE_TYPE CameraViewMoveType = CAMERA_VIEW_MOVE_TYPE::MOVE;
    bool SetOriginSize = true;  // a plain move first returns to the standard zoom
};
using CameraViewChangeSE = Channel<CameraViewChangeSEArg>;

/// True shows the free camera, false returns to the usual one.
using FreeCameraSwitchSE = Channel<bool>;

}  // namespace merrodale
