/*
 * Loads the mission table of one map, reading the fields of each row through Serialize.
 */
#include "progression/missions/task_system_data_so.h"

#include "engine/core/archive.h"
#include "infrastructure/config/load_table.h"

namespace merrodale {

void TaskSystemDataObject::Serialize(Archive& archive) {
    ARCHIVE(archive, Id, Kind, Type, Count);
}

// TaskSystemSo walks the rows from the front, so their order in the table decides which missions
// open first.
TaskSystemDataSo::TaskSystemDataSo(const AssetLibrary& assets, const std::string& table) {
    TaskSystemDataObjects = LoadTable<std::vector<TaskSystemDataObject>>(assets, table);
}

}  // namespace merrodale
