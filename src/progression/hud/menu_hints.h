#pragma once

namespace merrodale {

class Clock;
class GlobalConfigDataManager;
class GlobalDataManager;
class MachineSo;
class ManagerSo;
class VehicleSo;

/// Whether there is something to be done behind a menu entry: the tests of the red dots that both maps' menus have.
struct MenuHints {
    bool ForManagers() const;
    bool ForMachines() const;
    bool ForShop() const;

    const GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    const Clock& clock;
    const ManagerSo& managerSo;
    const MachineSo& machineSo;
    const VehicleSo& vehicleSo;
};

}  // namespace merrodale
