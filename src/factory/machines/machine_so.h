#pragma once

#include <array>
#include <limits>
#include <string>
#include <utility>

#include "infrastructure/channels/effect_channels.h"
#include "infrastructure/channels/factory_channels.h"
#include "infrastructure/channels/task_channel.h"

namespace merrodale {

class EventLogManager;
class GlobalConfigDataManager;
class GlobalDataManager;
class GuideSo;
class MachineLevelUpSo;
class OrvaneAppInteraction;
class TextTable;
struct MachineStateObject;

/// When a machine may be built and what building it sets off, which look it has earned, and the pay for its cycles.
class MachineSo {
public:
    /// The speed levels at which a machine evolves.
    static constexpr std::array machineEvolveLevels{25, 50, 75, std::numeric_limits<int>::max()};

    /// The sounds of work, before and after the first evolution.
    static constexpr char AudioClipMachine1[] = "machine_1";
    static constexpr char AudioClipMachine2[] = "machine_2";

    MachineSo(GlobalDataManager& globalData, const GlobalConfigDataManager& config, const TextTable& texts,
              EventLogManager& eventLog, OrvaneAppInteraction& app, const MachineLevelUpSo& machineLevelUpSo,
              GuideSo& guideSo, Channel<>& balanceUpdatedSE, MachineTypeSE& machineTypeBuildSe, TaskIncrSE& taskIncrSe,
              GameEffectManagerSE& effectSE);

    bool IsBuilt(MACHINE_TYPE type) const;
    /// Whether anything but coins stands in the way, and if so what, in the player's words.
    std::pair<bool, std::string> CanBuild(MACHINE_TYPE type) const;
    /// Builds the machine, unless it is built already or the coins are short.
    void UnlockArea(MACHINE_TYPE type);

    /// Whether the site of an unbuilt machine is on offer, and whether the player could build there now.
    bool CanShowMachineArea(MACHINE_TYPE type) const;
    bool CanShowMachineAreaBuildNotice(MACHINE_TYPE type) const;

    /// The look, from 0 to 3, and the number that the player sees for it.
    std::pair<int, int> GetMachineEvolveLevel(MACHINE_TYPE type) const;
    static std::string GetMachineCategory(MACHINE_TYPE type);
    /// Timeline seconds per second.
    float GetMachineSpeedCoefficient(MACHINE_TYPE type) const;

    /// Pays one cycle, and shows the coins at `position`.
    void IncrMachineFinishedIncome(MACHINE_TYPE type, glm::vec3 position);

private:
    MachineStateObject& State(MACHINE_TYPE type) const;
    void AnnounceBuild(MACHINE_TYPE type);

    GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    const TextTable& texts;
    EventLogManager& eventLog;
    OrvaneAppInteraction& app;
    const MachineLevelUpSo& machineLevelUpSo;
    GuideSo& guideSo;
    Channel<>& balanceUpdatedSE;
    MachineTypeSE& machineTypeBuildSe;
    TaskIncrSE& taskIncrSe;
    GameEffectManagerSE& effectSE;
};

}  // namespace merrodale
