/*
 * Hands the hire counts and levels of Training to an archive.
 */
#include "infrastructure/save/training.h"

#include "engine/core/archive.h"

namespace merrodale {

void Training::Serialize(Archive& archive) {
    // A field left out here never reaches the archive.
    ARCHIVE(archive, CollectionIncomeLevel, CollectionHireCount, CollectionToolLevel, PlantationIncomeLevel,
            PlantationHireCount);
}

}  // namespace merrodale
