/*
 * Builds a walking figure in three layers: a root node that carries the role, the model under it
 * and an emoji on the model.
 */
#include "modes/festival/site/festival_waiter_role.h"

#include "engine/scene/node.h"
#include "factory/figures/figure_layout.h"
#include "factory/figures/zone_role_emoji.h"

namespace merrodale {

FestivalWaiterRole& FestivalWaiterRole::AddTo(Node& parent, const std::string& model, std::vector<Vec3> path,
                                              std::vector<std::string> actions) {
    Node& root = parent.AddChild("Waiter");
    Node& figure = AddFigure(root, "Figure", model);
    Habits habits{.path = std::move(path), .animActionName = std::move(actions), .speed = 1.4f, .actionRange = {1, 4}};
    // The role needs the figure and its emoji, so it is added last.
    return root.Add<FestivalWaiterRole>(figure, ZoneRoleEmoji::AddTo(figure, false), std::move(habits));
}

}  // namespace merrodale
