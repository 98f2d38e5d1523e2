#pragma once

namespace merrodale {

class Archive;
class AssetLibrary;
class Random;

/// The one row of the advert-spot table. Times are seconds.
struct AdSpotDataObject {
    int SpeedAdCountDown = 0;
    int SpeedAdIntervalTimeMin = 0;
    int SpeedAdIntervalTimeMax = 0;
    int SpeedAdKeepTime = 0;
    int BusAdKeepTime = 0;
    int BusAdIntervalTimeMin = 0;
    int BusAdIntervalTimeMax = 0;
    int BusAdPeopleCount = 0;
    float VIPAdInvestCoinProbability = 0;
    int VIPAdInvestKeepTime = 0;
    int VIPADIntervalTimeMin = 0;
    int VIPADIntervalTimeMax = 0;

    void Serialize(Archive& archive);
};

/// The timings of one advert spot, in seconds. A debug build shortens them.
struct AdSpotDataSo {
    int keepTime = 0;
    int intervalTimeMin = 0;
    int intervalTimeMax = 0;

    /// How long the spot shows.
    int KeepTime(bool isDebugBuild) const;
    /// Draws the length of a pause.
    int IntervalTime(bool isDebugBuild, Random& random) const;
    /// The longest pause that IntervalTime draws.
    int LongestIntervalTime(bool isDebugBuild) const;
};

struct VipInvestorDataSo : AdSpotDataSo {
    explicit VipInvestorDataSo(const AssetLibrary& assets);
};

struct ShoppingBusDataSo : AdSpotDataSo {
    explicit ShoppingBusDataSo(const AssetLibrary& assets);

    int ShoppingBusPeopleCount = 0;
};

}  // namespace merrodale
