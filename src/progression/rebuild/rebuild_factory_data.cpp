/*
 * Derives each level's region and status from its place in the enum, so both rest on the enum's
 * order. The constructor fills in every level as for a factory at level 0, MoveTo works all
 * statuses out again for another level, and Serialize lays what was read over such a fresh set.
 */
#include "progression/rebuild/rebuild_factory_data.h"

#include "engine/core/archive.h"

namespace merrodale {

namespace {

REBUILD_FACTORY_MAP RegionOf(REBUILD_FACTORY_LEVEL level) {
    using enum REBUILD_FACTORY_LEVEL;
    if (level == BASIC || level == COMMING_SOON) return REBUILD_FACTORY_MAP::NONE;
    // These upper bounds work only in ascending order: LEVEL_6 fails the first and stops at the
    // second, CANADA.
    if (level <= LEVEL_5) return REBUILD_FACTORY_MAP::USA;
    if (level <= LEVEL_7) return REBUILD_FACTORY_MAP::CANADA;
    if (level <= LEVEL_11) return REBUILD_FACTORY_MAP::EUROPE;
    return REBUILD_FACTORY_MAP::ASIA;
}

REBUILD_FACTORY_STATUS StatusOf(REBUILD_FACTORY_LEVEL level, int rebuildLevel) {
    using enum REBUILD_FACTORY_STATUS;
    if (level == REBUILD_FACTORY_LEVEL::BASIC) return BASIC;
    if (level == REBUILD_FACTORY_LEVEL::COMMING_SOON) return COMMING_SOON;
    // With the factory at 3, LEVEL_2 is REBUILDED, LEVEL_3 CURRENT_FACTORY, LEVEL_4 CAN_REBUILD,
    // LEVEL_5 WAIT_REBUILD and LEVEL_6 NONE.
    const int ahead = static_cast<int>(level) - rebuildLevel;
    if (ahead < 0) return REBUILDED;
    if (ahead == 0) return CURRENT_FACTORY;
    if (ahead == 1) return CAN_REBUILD;
    return ahead == 2 ? WAIT_REBUILD : NONE;
}

}  // namespace

void RebuildFactoryStateObject::Serialize(Archive& archive) {
    ARCHIVE(archive, RebuildFactoryStatus, RebuildFactoryMap, ScnenName, Layout);
}

RebuildFactoryData::RebuildFactoryData() {
    for (const REBUILD_FACTORY_LEVEL level : EnumValues<REBUILD_FACTORY_LEVEL>()) {
        auto state = std::make_shared<RebuildFactoryStateObject>();
        state->RebuildFactoryMap = RegionOf(level);
        RebuildFactoryStateObjectDic.Set(level, std::move(state));
    }
    At(REBUILD_FACTORY_LEVEL::BASIC).Layout = ZONE_LAYER_TYPE::PRIMARY;
    MoveTo(0);
}

void RebuildFactoryData::MoveTo(int rebuildLevel) {
    for (const auto& [level, state] : RebuildFactoryStateObjectDic) {
        state->RebuildFactoryStatus = StatusOf(level, rebuildLevel);
    }
}

void RebuildFactoryData::Serialize(Archive& archive) {
    ARCHIVE(archive, RebuildFactoryStateObjectDic);
    if (!archive.IsReading()) return;
    // A save that lacks some levels still ends up with all of them: those it does not hold keep
    // the constructor's defaults.
    RebuildFactoryData complete;
    for (const auto& [level, state] : RebuildFactoryStateObjectDic) {
        state->RebuildFactoryMap = RegionOf(level);  // only those levels have a city
        complete.RebuildFactoryStateObjectDic.Set(level, state);
    }
    *this = std::move(complete);
}

}  // namespace merrodale
