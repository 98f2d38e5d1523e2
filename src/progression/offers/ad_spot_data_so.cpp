/*
 * Reads the first row of the advert-spot table and hands each spot its own timings. Both
 * constructors load the table and copy their spot's columns into the fields of the shared base,
 * whose methods then answer from those fields or, in a debug build, from fixed numbers.
 */
#include "progression/offers/ad_spot_data_so.h"

#include <vector>

#include "engine/core/archive.h"
#include "engine/core/random.h"
#include "infrastructure/config/load_table.h"

namespace merrodale {

namespace {

constexpr int kDebugKeepTime = 15;
constexpr int kDebugIntervalTime = 10;

AdSpotDataObject LoadRow(const AssetLibrary& assets) {
    // An empty table makes at(0) throw, so no spot is built with timings of zero.
    return LoadTable<std::vector<AdSpotDataObject>>(assets, "AdSpotConfig").at(0);
}

}  // namespace

void AdSpotDataObject::Serialize(Archive& archive) {
    ARCHIVE(archive, SpeedAdCountDown, SpeedAdIntervalTimeMin, SpeedAdIntervalTimeMax, SpeedAdKeepTime);
    ARCHIVE(archive, BusAdKeepTime, BusAdIntervalTimeMin, BusAdIntervalTimeMax, BusAdPeopleCount);
    ARCHIVE(archive, VIPAdInvestCoinProbability, VIPAdInvestKeepTime, VIPADIntervalTimeMin, VIPADIntervalTimeMax);
}

int AdSpotDataSo::KeepTime(bool isDebugBuild) const {
    return isDebugBuild ? kDebugKeepTime : keepTime;
}

int AdSpotDataSo::IntervalTime(bool isDebugBuild, Random& random) const {
    return isDebugBuild ? kDebugIntervalTime : random.IntBetween(intervalTimeMin, intervalTimeMax);
}

int AdSpotDataSo::LongestIntervalTime(bool isDebugBuild) const {
    // Must make the same choice as IntervalTime in both kinds of build, or it no longer bounds the
    // pauses drawn there.
    return isDebugBuild ? kDebugIntervalTime : intervalTimeMax;
}

VipInvestorDataSo::VipInvestorDataSo(const AssetLibrary& assets) {
    const AdSpotDataObject row = LoadRow(assets);
    keepTime = row.VIPAdInvestKeepTime;
    intervalTimeMin = row.VIPADIntervalTimeMin;
    intervalTimeMax = row.VIPADIntervalTimeMax;
}

ShoppingBusDataSo::ShoppingBusDataSo(const AssetLibrary& assets) {
    const AdSpotDataObject row = LoadRow(assets);
    keepTime = row.BusAdKeepTime;
    intervalTimeMin = row.BusAdIntervalTimeMin;
    intervalTimeMax = row.BusAdIntervalTimeMax;
    ShoppingBusPeopleCount = row.BusAdPeopleCount;
}

}  // namespace merrodale
