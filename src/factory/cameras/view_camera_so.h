#pragma once

#include <vector>

#include "engine/core/math.h"
#include "factory/plan/factory_plan.h"
#include "infrastructure/enums/view_types.h"

namespace merrodale {

/// Where a world camera stands for each of its named views.
struct ViewCameraSo {
    /// The plan's views belong to `first` and the values after it.
    explicit ViewCameraSo(const plan::CameraPlan& camera, CAMERA_VIEW_TYPE first = CAMERA_VIEW_TYPE::MACHINE_CLIP_1);

    /// Throws for a view that this camera does not have.
    Vec3 PointOf(CAMERA_VIEW_TYPE view) const { return ViewCameraPoints.at(ToInt(view) - ToInt(firstView)); }

    Quat rotation;
    Vec3 startPoint;
    CAMERA_VIEW_TYPE firstView;
    std::vector<Vec3> ViewCameraPoints;
};

}  // namespace merrodale
