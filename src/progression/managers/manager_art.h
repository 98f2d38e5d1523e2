#pragma once

#include <string>

#include "infrastructure/enums/manager_types.h"
#include "ui/kit/theme.h"

namespace merrodale {

class ManagerSo;

/// How the pages picture a manager.
std::string ManagerPortraitSprite(const ManagerSo& managerSo, MANAGER_TYPE type);
std::string ManagerFigureSprite(const ManagerSo& managerSo, MANAGER_TYPE type);
/// The colour of a rarity.
kit::Tone ToneOf(MANAGER_TAG_TYPE tag);

}  // namespace merrodale
