/*
 * Makes managers' figures and opens their pages. Strolling and standing figures alike call
 * OpenPage when tapped. Their callbacks hold a pointer to this object, so it must outlive the
 * figures.
 */
#include "factory/figures/manager_figures.h"

#include "engine/scene/node.h"
#include "factory/figures/figure_layout.h"
#include "factory/figures/order_manager_role.h"
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_so.h"

namespace merrodale {

bool ManagerFigures::IsHired(MANAGER_TYPE type) const {
    return managerSo.State(type).Level > 0;
}

ZoneRole& ManagerFigures::AddRole(Node& post, MANAGER_TYPE type) const {
    // The stroll starts on the post itself, goes 1.1 to one side and then 0.4 to the other.
    return AddRole(post, type, {.path = {{0, 0, 0}, {-1.1f, 0, 0.1f}, {0.4f, 0, 0.4f}}, .dir = {0.3f, 0, 1}});
}

ZoneRole& ManagerFigures::AddRole(Node& post, MANAGER_TYPE type, ZoneRole::Habits habits) const {
    return ZoneRole::AddTo(post, EnumName(type), managerSo.GetModel(type), std::move(habits),
                           [this, type] { OpenPage(type); });
}

void ManagerFigures::AddStandingRole(Node& post, MANAGER_TYPE type) const {
    Node& figure = AddFigure(post, EnumName(type), managerSo.GetModel(type));
    MakeTappable(figure, [this, type] { OpenPage(type); });
    // Goes on the figure's own node, because the role looks for its clips there.
    figure.Add<OrderManagerRole>();
}

void ManagerFigures::OpenPage(MANAGER_TYPE type) const {
    // Set before the page is raised, so that the page can find which manager it is for.
    managerSo.CurrentActiveManagerType = type;
    const bool isSuper = GroupOf(type) == ManagerGroup::Super;
    uiShowSE.Raise(
        {.UiType = isSuper ? UI_TYPE::SuperManagerLevelUp : UI_TYPE::ManagerLevelUp, .ShowMainCamera = true});
}

}  // namespace merrodale
