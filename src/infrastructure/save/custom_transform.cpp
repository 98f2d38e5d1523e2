/*
 * Archives a pose and checks its numbers.
 */
#include "infrastructure/save/custom_transform.h"

#include "infrastructure/save/saved_range.h"

namespace merrodale {

void CustomTransform::Serialize(Archive& archive) {
    ARCHIVE(archive, Position, Rotation);
    RequireWithin(archive, kSavedCoordinate, "x, y, z", {Position.x, Position.y, Position.z});
    // A unit quaternion has length 1, so rounding passes; NaN fails the comparison and is refused.
    archive.Require(glm::length(Rotation) < 2, "Rotation is no rotation");
}

}  // namespace merrodale
