#pragma once

#include <cstdint>
#include <vector>

#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class Archive;
class AssetLibrary;

/// One strain: what it brings while it is the current one, and what researching it takes.
struct WeedResearchDataObject {
    double IncomeCoefficient = 1;
    std::int64_t CustomerIncrPerMin = 0;
    std::int64_t DevDurationMinutes = 0;  // how long the step from this strain to the next takes
    double ConsumeGoldCoins = 0;
    double ConsumeBuildCoins = 0;
    std::int64_t UnlockConditions = 0;  // the factory level needed

    void Serialize(Archive& archive);
};

/// The research table, a row to a strain.
struct WeedResearchDataSo {
    explicit WeedResearchDataSo(const AssetLibrary& assets);

    std::vector<WeedResearchDataObject> WeedResearchDataObjects;

    const WeedResearchDataObject& At(WEED_LEVEL_TYPE level) const {
        return WeedResearchDataObjects.at(static_cast<std::size_t>(level));
    }
};

}  // namespace merrodale
