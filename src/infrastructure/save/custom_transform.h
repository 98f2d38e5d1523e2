#pragma once

#include <vector>

#include "engine/core/math.h"

namespace merrodale {

class Archive;

/// A position and a rotation, kept apart from any scene object.
struct CustomTransform {
    Vec3 Position{0};
    Quat Rotation = kNoRotation;

    void SetPositionAndRotation(Vec3 position, Quat rotation) { *this = {position, rotation}; }

    void Serialize(Archive& archive);
};

/// The pose of an object, and of its children in order.
struct SelfAndChildCustomTransforms {
    merrodale::CustomTransform CustomTransform;
    std::vector<merrodale::CustomTransform> ChildCustomTransforms;
};

}  // namespace merrodale
