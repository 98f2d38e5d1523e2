#pragma once

namespace merrodale {

class Archive;

/// How many field workers are hired and how well they are trained. "Collection" is the pickers, "Plantation" the
/// planters.
struct Training {
    int CollectionIncomeLevel = 1;
    int CollectionHireCount = 0;
    int CollectionToolLevel = 1;
    int PlantationIncomeLevel = 1;
    int PlantationHireCount = 0;

    void Reset() { *this = {}; }

    void Serialize(Archive& archive);
};

}  // namespace merrodale
