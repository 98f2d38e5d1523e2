#include "infrastructure/save/game_data.h"

#include "engine/core/archive.h"

namespace merrodale {

void WaitingBox::Serialize(Archive& archive) {
    ARCHIVE(archive, BoxId, ContinueShowTime);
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
    ResetNoAdCountDown(now);
}

void GameData::Serialize(Archive& archive) {
    ARCHIVE(archive, RebuildLevel, IsVip, IsFactoryManagerPurchased, IsMarketExpertPurchased, VipOpenChestDateString,
            NoAdCountDown, NoAdEndTimestamp, WaitingBoxes, PackageBoxIds);
}

}  // namespace merrodale
