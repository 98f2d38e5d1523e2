#pragma once

#include <string>

#include "infrastructure/enums/manager_types.h"

namespace merrodale {

class ManagerSo;
class TextTable;

/// A manager's present effect in a few words, for a card. Empty for a manager who has none.
std::string ManagerEffectLine(const TextTable& texts, const ManagerSo& managerSo, MANAGER_TYPE type, int coinIcon);

/// The effect in full, each figure followed by the next level's unless the manager is at the last.
std::string ManagerEffectDetail(const TextTable& texts, const ManagerSo& managerSo, MANAGER_TYPE type);

}  // namespace merrodale
