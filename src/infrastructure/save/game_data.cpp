#include "infrastructure/save/game_data.h"

#include "infrastructure/save/saved_range.h"

namespace merrodale {
namespace {

constexpr SavedRange kBoxesInARow{0, 500};

}  // namespace

void WaitingBox::Serialize(Archive& archive) {
    ARCHIVE(archive, BoxId);
    ARCHIVE_WITHIN(archive, kBoxesInARow, ContinueShowTime);
}

double GameData::GetIncomeCoefficient(bool isInWestWorld) const {
    if (isInWestWorld) return 1;
    double coefficient = IsMarketExpertPurchased ? 2 : 1;
    for (std::int64_t level = 0; level <= RebuildLevel; ++level) {
        coefficient *= incomeCoefficientsByRebuildLevel.at(static_cast<std::size_t>(level));
    }
    return coefficient;
}

void GameData::SetAsNoAd(std::int64_t endTimestamp, std::int64_t now) {
    NoAdEndTimestamp = endTimestamp;
    NoAdCountDown = endTimestamp - now;
}

void GameData::Serialize(Archive& archive) {
    ARCHIVE(archive, RebuildLevel, IsVip, IsFactoryManagerPurchased, IsMarketExpertPurchased, VipOpenChestDateString,
            WaitingBoxes, PackageBoxIds);
    ARCHIVE_COUNT_DOWNS(archive, NoAdCountDown);
    ARCHIVE_WITHIN(archive, kSavedSeconds, NoAdEndTimestamp);
    for (const auto& [boxId, count] : PackageBoxIds) {
        RequireWithin(archive, kBoxesInARow, "a count of PackageBoxIds", {static_cast<double>(count)});
    }
}

}  // namespace merrodale
