/*
 * Puts a manager's figure on his post through the shared ManagerFigures.
 */
#include "modes/festival/site/festival_manager_roles.h"

#include "factory/figures/manager_figures.h"

namespace merrodale {

void FestivalManagerRoles::Place(Node& post, MANAGER_TYPE type) {
    figures.AddRole(post, type);
}

}  // namespace merrodale
