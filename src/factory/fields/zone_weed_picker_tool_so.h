#pragma once

#include <array>
#include <limits>
#include <string>
#include <utility>

#include "factory/fields/worker_upgrade.h"

namespace merrodale {

/// The pickers' tool: each level shortens a harvest, and every fifth gives the tool a new look.
class ZoneWeedPickerToolSo : public WorkerUpgrade {
public:
    static constexpr std::array toolEvolveLevels{5, 10, 15, std::numeric_limits<int>::max()};

    explicit ZoneWeedPickerToolSo(Services services) : WorkerUpgrade(services) {}

    bool IsLevelFull() const;
    /// 0 when full.
    double GetCurrentLevelCost() const;
    void LevelUp();

    /// Seconds per harvest, with the boost and the small town's bonus.
    float GetCurrentProductivity() const;
    /// The look, from 0 to 3, and the number that the player sees for it.
    std::pair<int, int> GetToolEvolveLevel() const;
    /// The sprite of a look.
    static std::string AtlasToolIcons(int evolveLevel) { return "picking_tool_" + std::to_string(evolveLevel); }
};

}  // namespace merrodale
