/*
 * Loads the level and task tables of the pass and turns a season's seed total into a level. The
 * level table is checked as it loads, and ProgressAt relies on that check for its division.
 */
#include "progression/pass/pass_data_so.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/archive.h"
#include "infrastructure/config/load_table.h"

namespace merrodale {

void PassRewardSystemDataObject::Serialize(Archive& archive) {
    ARCHIVE(archive, Level, NeedWeedCount, LowBoxId, HightBoxId);
}

PassRewardSystemDataSo::PassRewardSystemDataSo(const AssetLibrary& assets) {
    auto& rows = PassRewardSystemDataObjects;
    rows = LoadTable<std::vector<PassRewardSystemDataObject>>(assets, "PassRewardSystemConfig");
    const auto stall =
        std::ranges::adjacent_find(rows, std::greater_equal{}, &PassRewardSystemDataObject::NeedWeedCount);
    // Growing totals over two or more rows leave the last step above zero, and ProgressAt divides
    // by it. Equal neighbours count as a stall.
    if (rows.size() < 2 || stall != rows.end()) {
        throw std::runtime_error("PassRewardSystemConfig: NeedWeedCount must grow over at least two rows");
    }
}

// With totals 0, 10 and 30, 25 seeds give level 2 with 15 of 20. 75 seeds run past the last row: 3
// + 45 / 20 = level 5, with 5 of 20.
PassLevelProgress PassRewardSystemDataSo::ProgressAt(int seeds) const {
    int level = 0;
    int reached = 0;
    int step = 0;
    for (const PassRewardSystemDataObject& row : PassRewardSystemDataObjects) {
        step = row.NeedWeedCount - reached;
        if (seeds < row.NeedWeedCount) {
            return {level, seeds - reached, step};
        }
        reached = row.NeedWeedCount;
        ++level;
    }
    return {level + (seeds - reached) / step, (seeds - reached) % step, step};
}

void PassTaskSystemDataObject::Serialize(Archive& archive) {
    ARCHIVE(archive, Id, Type, Count, RewardCount, CouldCompleteCount);
}

PassTaskSystemDataSo::PassTaskSystemDataSo(const AssetLibrary& assets) {
    TaskSystemDataObjects = LoadTable<std::vector<PassTaskSystemDataObject>>(assets, "PassTaskSystemConfig");
}

}  // namespace merrodale
