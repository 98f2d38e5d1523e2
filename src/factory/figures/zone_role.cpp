/*
 * Runs a figure's loop of states. When a clip ends, CheckAction either swaps Idle and Action
 * through RandomAction or picks another point, which leads through Turn, Move and a second Turn
 * back to idling. ChangeState is where the state is set and the clips start. The component sits on
 * a root node while the child below it moves, so path points are local to that root.
 */
#include "factory/figures/zone_role.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/model_clips.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "factory/figures/figure_layout.h"
#include "factory/figures/zone_role_emoji.h"

namespace merrodale {
namespace {

using enum ZoneRoleState;

bool IsZero(Vec3 vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

float YawOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

}  // namespace

ZoneRole& ZoneRole::AddTo(Node& post, std::string name, const std::string& model, Habits habits,
                          std::function<void()> onTap) {
    Node& root = post.AddChild("Role");
    Node& figure = AddFigure(root, std::move(name), model);
    MakeTappable(figure, std::move(onTap));
    return root.Add<ZoneRole>(figure, ZoneRoleEmoji::AddTo(figure, false), std::move(habits));
}

ZoneRole::ZoneRole(Node& figure, ZoneRoleEmoji& emoji, Habits habits)
    : figure(figure), anim(ModelClips(figure)), emoji(emoji), habits(std::move(habits)) {}

void ZoneRole::OnCreate() {
    if (!habits.path.empty()) figure.SetLocalPosition(habits.path.front());
    yaw = YawOf(habits.dir);
    figure.SetLocalEuler({0, yaw, 0});
    emojiIntervalTimer = habits.emojiInterval;
}

void ZoneRole::OnEnable() {
    ChangeState(Action);
}

void ZoneRole::OnUpdate(float deltaTime) {
    if (state == Move) {
        Walk(deltaTime);
    } else if (state == Turn) {
        Face(deltaTime);
    } else {
        CheckAction();
    }

    // The timer stands still while a bubble shows, and an interval of zero or less turns these
    // tries off for good.
    if (!habits.emojiStateArray.empty() || emojiIntervalTimer <= 0 || emoji.IsShow()) return;
    emojiIntervalTimer -= deltaTime;
    if (emojiIntervalTimer > 0) return;
    emojiIntervalTimer = habits.emojiInterval;
    TryEmoji();
}

void ZoneRole::ChangeState(ZoneRoleState next) {
    // Runs before the state is overwritten, because the list names the states being left.
    if (next != state && std::ranges::count(habits.emojiStateArray, state) > 0 && !emoji.IsShow()) TryEmoji();
    state = next;
    // Move starts no clip of its own, so this looping one carries on through the walk.
    if (state == Turn) anim.Play(habits.animName[0], true);
    if (state == Action) {
        const auto& actions = habits.animActionName;
        anim.Play(actions.empty() ? habits.animName[1] : GetEngine().GetRandom().Pick(actions), false);
    }
    if (state == Idle) anim.Play(habits.animName[2], false);
}

void ZoneRole::CheckAction() {
    if (anim.IsPlaying()) return;
    if (actionCount > 0 || habits.path.size() < 2) return RandomAction();
    RandomPos();
    ChangeState(Turn);
}

// With the default range a draw is 3 to 6. Drawing 3 after a stroll gives Idle, Action, Idle; then
// the count is 0 and CheckAction starts the next stroll.
void ZoneRole::RandomAction() {
    if (actionCount <= 0)
        actionCount = GetEngine().GetRandom().IntBetween(habits.actionRange[0], habits.actionRange[1] - 1);
    --actionCount;
    ChangeState(state == Idle ? Action : Idle);
}

void ZoneRole::RandomPos() {
    const int points = static_cast<int>(habits.path.size());
    // With 4 points, target 2 and a draw of 3, (2 + 3) % 4 gives 1; the offset can never lead back
    // to the same point.
    targetIndex = (targetIndex + GetEngine().GetRandom().IntBetween(1, points - 1)) % points;
}

void ZoneRole::Walk(float deltaTime) {
    const Vec3 target = habits.path[targetIndex];
    figure.SetLocalPosition(MoveTowards(figure.LocalPosition(), target, habits.speed * deltaTime));
    if (figure.LocalPosition() == target) ChangeState(Turn);
}

void ZoneRole::Face(float deltaTime) {
    const Vec3 way = habits.path[targetIndex] - figure.LocalPosition();
    const bool hasArrived = IsZero(way);
    if (hasArrived && IsZero(habits.dir)) return RandomAction();

    const Vec3 turnDir = hasArrived ? habits.dir : way;
    // Takes the shorter way round: from 170 to -170 degrees, -340 becomes 20.
    const float left = std::remainder(YawOf(turnDir) - yaw, 360.0f);
    const float step = habits.speedRotation * deltaTime;
    yaw += std::clamp(left, -step, step);
    figure.SetLocalEuler({0, yaw, 0});
    if (std::abs(left) > step) return;
    if (hasArrived) return RandomAction();
    ChangeState(Move);
}

void ZoneRole::TryEmoji() {
    if (GetEngine().GetRandom().NextDouble() < habits.emojiProbability)
        emoji.SetEmoji(ZoneRoleEmoji::kAnyEmoji, habits.emojiDuring);
}

}  // namespace merrodale
