/*
 * Archives the player's general progress and boxes, checking values against ranges and enums, and
 * computes the income multiplier. Fields that decide how another is checked are archived first, so
 * the order within each Serialize matters.
 */
#include "infrastructure/save/game_data.h"

#include "infrastructure/enums/manager_types.h"
#include "infrastructure/enums/town_types.h"
#include "infrastructure/save/saved_range.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_types.h"

namespace merrodale {
namespace {

constexpr SavedRange kBoxesInARow{0, 500};
constexpr int kClipIdsPerType = 1000;

// True when the number belongs to a listed value of the enum; E{} merely selects which enum.
template <class E>
bool Names(int value) {
    return DescribeEnum(E{}).Find(value) != nullptr;
}

}  // namespace

void BoxPrize::Serialize(Archive& archive) {
    ARCHIVE(archive, Kind, Type);
    // Cards and clips are counted in pieces, so they get the count range; other kinds hold an
    // amount.
    const bool isCount =
        Kind == BoxPrizeKind::ManagerCards || Kind == BoxPrizeKind::AdministratorCards || Kind == BoxPrizeKind::Clips;
    ArchiveWithin(archive, isCount ? kSavedCount : kSavedAmount, "Amount", Amount);
    switch (Kind) {
        case BoxPrizeKind::ManagerCards: archive.Require(Names<MANAGER_TYPE>(Type), "Type names no manager"); break;
        case BoxPrizeKind::AdministratorCards:
            archive.Require(Names<SMALL_TOWN_ADMINISTRATOR_TYPE>(Type), "Type names no administrator");
            break;
        case BoxPrizeKind::Clips:
            // A clip id packs order type and slot: 3012 is order 3, slot 12. The sign is tested
            // first because -5 / 1000 is 0 and -5 % 1000 is -5, which would pass the slot limit.
            archive.Require(Type >= 0 && Names<FESTIVAL_ORDER_TYPE>(Type / kClipIdsPerType) &&
                                Type % kClipIdsPerType < FestivalData::kClipSlots,
                            "Type names no clip");
            break;
        default: break;
    }
}

void WaitingBox::Serialize(Archive& archive) {
    ARCHIVE(archive, BoxId);
    ARCHIVE_WITHIN(archive, kBoxesInARow, ContinueShowTime);
    ARCHIVE(archive, IsDrawn, Items);
    // Depends on Items being archived already: with three items, ItemsShown may run from 0 to 3.
    const SavedRange itemsDrawn{0, static_cast<double>(Items.size())};
    ARCHIVE_WITHIN(archive, itemsDrawn, ItemsShown);
    ARCHIVE_WITHIN(archive, kSavedAmount, TopUp);
    ARCHIVE(archive, IsWestWorld, IsPackage);
}

double GameData::GetIncomeCoefficient(bool isInWestWorld) const {
    if (isInWestWorld) return 1;
    double coefficient = IsMarketExpertPurchased ? 2 : 1;
    // Level 0 counts too, so at RebuildLevel 2 the factors of levels 0, 1 and 2 are multiplied, on
    // top of the expert's 2. The table needs an entry for every level reached.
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
            WaitingBoxes, PackageBoxIds, HeldWestWorldPackages);
    ARCHIVE_COUNT_DOWNS(archive, NoAdCountDown);
    ARCHIVE_WITHIN(archive, kSavedSeconds, NoAdEndTimestamp);
    for (const auto& [boxId, count] : PackageBoxIds) {
        RequireWithin(archive, kBoxesInARow, "a count of PackageBoxIds", {static_cast<double>(count)});
    }
}

}  // namespace merrodale
