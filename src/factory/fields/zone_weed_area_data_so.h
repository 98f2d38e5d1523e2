#pragma once

#include <vector>

namespace merrodale {

class Archive;
class AssetLibrary;

/// What the fields cost.
struct ZoneWeedAreaDataSo {
    ZoneWeedAreaDataSo() = default;
    explicit ZoneWeedAreaDataSo(const AssetLibrary& assets);

    /// Coins, by ZONE_WEED_AREA_TYPE.
    std::vector<double> UnlockPrices;

    void Serialize(Archive& archive);
};

}  // namespace merrodale
