/*
 * Matches posts to managers by node name and places a figure for each hired one, on start and
 * again after a level-up.
 */
#include "factory/figures/manager_posts.h"

#include "engine/scene/node.h"
#include "factory/figures/manager_figures.h"
#include "infrastructure/common_type/manager_tables.h"

namespace merrodale {

void ManagerPosts::CheckAllManager() {
    for (Node* post : GetNode().Children())
        CheckManager(*post);
}

void ManagerPosts::CheckManager(Node& post) {
    const MANAGER_TYPE type = CommonType::GetManagerTypeByTargetName(post.Name());
    // The hire test comes first: a manager not yet hired is not recorded, and so can still be
    // placed later. The set then stops a second figure.
    if (figures.IsHired(type) && managerDic.insert(type).second) Place(post, type);
}

void ZoneSuperManager::Place(Node& post, MANAGER_TYPE type) {
    figures.AddRole(post, type);
}

void OrderManagerRoles::Place(Node& post, MANAGER_TYPE type) {
    figures.AddStandingRole(post, type);
}

}  // namespace merrodale
