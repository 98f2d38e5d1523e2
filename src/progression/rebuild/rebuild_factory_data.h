#pragma once

#include <memory>
#include <string>

#include "engine/core/named_enum.h"
#include "engine/core/ordered_map.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class Archive;

NAMED_ENUM(REBUILD_FACTORY_LEVEL, BASIC, LEVEL_1, LEVEL_2, LEVEL_3, LEVEL_4, LEVEL_5, LEVEL_6, LEVEL_7, LEVEL_8,
           LEVEL_9, LEVEL_10, LEVEL_11, LEVEL_12, LEVEL_13, COMMING_SOON);

/// Along the levels these run: BASIC, any REBUILDED, CURRENT_FACTORY, CAN_REBUILD, WAIT_REBUILD, any NONE,
/// COMMING_SOON.
NAMED_ENUM(REBUILD_FACTORY_STATUS, BASIC, NONE, CURRENT_FACTORY, CAN_REBUILD, WAIT_REBUILD, REBUILDED, COMMING_SOON);

/// The region of the world map in which a level's city lies.
NAMED_ENUM(REBUILD_FACTORY_MAP, NONE, USA, CANADA, EUROPE, ASIA);

/// One factory level.
struct RebuildFactoryStateObject {
    REBUILD_FACTORY_STATUS RebuildFactoryStatus = REBUILD_FACTORY_STATUS::NONE;
    REBUILD_FACTORY_MAP RebuildFactoryMap = REBUILD_FACTORY_MAP::NONE;
    std::string ScnenName;
    ZONE_LAYER_TYPE Layout = ZONE_LAYER_TYPE::HIGH;

    void Serialize(Archive& archive);
};

/// The saved factory levels, always all of them and in level order.
struct RebuildFactoryData {
    RebuildFactoryData();

    OrderedMap<REBUILD_FACTORY_LEVEL, std::shared_ptr<RebuildFactoryStateObject>> RebuildFactoryStateObjectDic;

    RebuildFactoryStateObject& At(REBUILD_FACTORY_LEVEL level) const { return *RebuildFactoryStateObjectDic.At(level); }
    /// Gives every level the status that it has while the factory stands at `rebuildLevel`.
    void MoveTo(int rebuildLevel);

    void Serialize(Archive& archive);
};

}  // namespace merrodale
