/*
 * Keeps the town's saved state: which buildings are open, their levels and cycle starts, and the
 * administrators. The constructor and Serialize both end with AddMissingEntries, which lets the
 * other methods look up a building without testing for a missing or null entry. Rules such as
 * prices and the last level are left to the caller.
 */
#include "modes/small_town/small_town_data.h"

#include <algorithm>

#include "infrastructure/save/game_time.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {

void SmallTownBuildStateObject::Serialize(Archive& archive) {
    ARCHIVE(archive, Level);
    ARCHIVE_WITHIN(archive, kSavedSeconds, StartCollectTime);
}

void SmallTownAdministratorStateObject::Serialize(Archive& archive) {
    ARCHIVE(archive, Level, isOpenAuto);
    ARCHIVE_WITHIN(archive, kSavedCount, SummonCardCount);
}

SmallTownData::SmallTownData() {
    AddMissingEntries();
}

bool SmallTownData::IsOpen(SMALL_TOWN_TYPES type) const {
    return std::ranges::find(OpenSmallTownTypes, type) != OpenSmallTownTypes.end();
}

// Adds a building at most once and at the end, so the list keeps the order of opening.
bool SmallTownData::Open(SMALL_TOWN_TYPES type) {
    if (IsOpen(type)) return false;
    OpenSmallTownTypes.push_back(type);
    return true;
}

int SmallTownData::GetLevel(SMALL_TOWN_TYPES type) const {
    return SmallTownBuildStateObjects.At(type)->Level;
}

bool SmallTownData::GetIsFullLevel(SMALL_TOWN_TYPES type) const {
    return SmallTownBuildStateObjects.At(type)->IsFullLevel();
}

// Does not test the last level: a building at 10 would go to 11. Callers check GetIsFullLevel
// first, as SmallTownSo::LevelUp does.
int SmallTownData::LevelUp(SMALL_TOWN_TYPES type) {
    return ++SmallTownBuildStateObjects.At(type)->Level;
}

// Not const, because asking for the duration may also start the cycle.
float SmallTownData::GetBuildDuration(SMALL_TOWN_TYPES type, std::int64_t now) {
    SmallTownBuildStateObject& building = *SmallTownBuildStateObjects.At(type);
    if (building.Level <= 0) return 0;
    // Until the first collect the start stays 0, so the result is `now` itself. Once IsCollectOnce
    // is set, a building without a start begins at `now` and returns 0.
    if (IsCollectOnce && building.StartCollectTime == 0) building.StartCollectTime = now;
    // A cycle that began under a clock far ahead gives way, as the marks of paid time do, or the building would stand
    // idle until the world caught up with that clock. While the clock is behind by less, the cycle waits: its stretch
    // was paid when it began.
    if (building.StartCollectTime - now > kPaidMarkGivesWayAfter) building.StartCollectTime = now;
    // Subtracts as 64-bit integers before converting, since a float holds whole seconds exactly
    // only up to 16777216. The result is negative while the clock is behind the start;
    // SmallTownSo::RefreshBuildProcess clamps that to 0.
    return static_cast<float>(now - building.StartCollectTime);
}

// Administrators not yet hired have entries too, at level 0, so a single one of them makes this
// false.
bool SmallTownData::GetAllAdministratorIsFull() const {
    return std::ranges::all_of(AdministratorStates, [](const auto& entry) { return entry.second->IsFullLevel(); });
}

void SmallTownData::Serialize(Archive& archive) {
    ARCHIVE(archive, OpenSmallTownTypes, SmallTownBuildStateObjects, CameraPos, CameraSize, IsCollectOnce,
            AdministratorStates);
    RequireWithin(archive, kSavedCoordinate, "CameraPos/x, CameraPos/y, CameraPos/z, CameraSize",
                  {CameraPos.x, CameraPos.y, CameraPos.z, CameraSize});
    // Has to follow the reading, which may leave the maps without some entries.
    AddMissingEntries();
}

// Keeps entries that exist and replaces only null ones, so it can run again over loaded data.
void SmallTownData::AddMissingEntries() {
    for (const auto type : EnumValues<SMALL_TOWN_TYPES>()) {
        auto& building = SmallTownBuildStateObjects.FindOrAdd(type);
        if (!building) building = std::make_shared<SmallTownBuildStateObject>();
        auto& administrator = AdministratorStates.FindOrAdd(AdministratorOf(type));
        if (!administrator) administrator = std::make_shared<SmallTownAdministratorStateObject>();
    }
}

}  // namespace merrodale
