#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace merrodale {

class ClipPlayer;
class ZoneRoleEmoji;

enum class ZoneRoleState { Idle, Action, Move, Turn };

/// A manager or administrator at a post. It idles and acts by turns, now and then strolls to another of its points, and
/// shows the odd emoji. It changes nothing in the game.
class ZoneRole : public Component {
public:
    struct Habits {
        /// Local to the post, which is point 0. With fewer than two points the figure never walks.
        std::vector<Vec3> path{};
        /// The way it faces when it stands; zero for whichever way it came.
        Vec3 dir = kForward;
        /// The clips for turning and walking, for acting and for idling.
        std::array<std::string, 3> animName{"Walk", "Action", "Idle2"};
        /// Clips to choose among for acting, in place of the one above.
        std::vector<std::string> animActionName{};
        float speed = 1;
        float speedRotation = 360;
        /// How often it changes between idling and acting before the next stroll: at least, and less than.
        std::array<int, 2> actionRange{3, 7};
        /// The states whose end may bring an emoji. With none, one is tried every `emojiInterval` instead.
        std::vector<ZoneRoleState> emojiStateArray{};
        float emojiInterval = 14;
        float emojiDuring = 2.5f;
        float emojiProbability = 0.15f;
    };

    /// Makes a tappable figure as a new child of `post`.
    static ZoneRole& AddTo(Node& post, std::string name, const std::string& model, Habits habits,
                           std::function<void()> onTap);

    /// `figure` is the child that walks and turns.
    ZoneRole(Node& figure, ZoneRoleEmoji& emoji, Habits habits);

    ZoneRoleState State() const { return state; }

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate(float deltaTime) override;

private:
    void ChangeState(ZoneRoleState next);
    void CheckAction();
    void RandomAction();
    void RandomPos();
    void Walk(float deltaTime);
    void Face(float deltaTime);
    void TryEmoji();

    Node& figure;
    ClipPlayer& anim;
    ZoneRoleEmoji& emoji;
    Habits habits;
    ZoneRoleState state = ZoneRoleState::Action;
    int targetIndex = 0;
    int actionCount = 0;
    float yaw = 0;
    float emojiIntervalTimer = 0;
};

}  // namespace merrodale
