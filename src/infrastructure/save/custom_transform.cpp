#include "infrastructure/save/custom_transform.h"

#include "engine/core/archive.h"

namespace merrodale {

void CustomTransform::Serialize(Archive& archive) {
    ARCHIVE(archive, Position, Rotation);
}

}  // namespace merrodale
