#pragma once

// Values that change over game time:
//
//     Tween::Scale(node, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo);
//     Tween::To(image, image.fillAmount, 1.0f, 0.5f).OnComplete([this] { Celebrate(); });
//     auto bow = Tween::Sequence(node).Append(Tween::LocalMoveY(node, -40, 0.2f)).Join(Tween::Fade(node, 0, 0.2f));
//     co_await bow;
//
// - A tween starts by itself, and takes its start value when it first moves. It runs on while its target is hidden.
// - It belongs to its target, the first argument, and ends with it.
// - However it ends, whoever awaits it goes on. `OnComplete` runs only when it has played to the end.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace merrodale {

class Component;
class Engine;
class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

/// The node or component that a tween belongs to.
struct TweenTarget {
    TweenTarget(const Node& node);
    TweenTarget(const Component& component);

    Engine& engine;
    LifeToken life;
};

/// A handle to a running tween; dropping it does not stop the tween. An empty one can be killed and awaited.
class Tween {
public:
    static constexpr int kForever = -1;

    /// Calls `apply` with the eased progress, from 0 to 1.
    static Tween Progress(TweenTarget target, float seconds, std::function<void(float)> apply);

    /// Any value that has a `Lerp`, handed to `apply` at each step.
    template <class T, class Apply>
    static Tween Value(TweenTarget target, T from, std::type_identity_t<T> to, float seconds, Apply apply) {
        return Progress(target, seconds, [=](float t) mutable { apply(t == 1 ? to : Lerp(from, to, t)); });
    }

    /// A field of the target, such as a colour or a fill amount.
    template <class T>
    static Tween To(TweenTarget target, T& field, std::type_identity_t<T> to, float seconds) {
        return Property<T>(
            target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
    }

    /// Whatever `get` reads when the tween first moves, written through `set`.
    template <class T, class Get, class Set>
    static Tween Property(TweenTarget target, Get get, Set set, T to, float seconds) {
        return Progress(target, seconds, [=, from = std::optional<T>()](float t) mutable {
            if (!from) from = get();
            set(t == 1 ? to : Lerp(*from, to, t));
        });
    }

    static Tween Move(Node& node, Vec3 worldPosition, float seconds);
    static Tween LocalMove(Node& node, Vec3 position, float seconds);
    static Tween LocalMoveX(Node& node, float x, float seconds);
    static Tween LocalMoveY(Node& node, float y, float seconds);
    static Tween Scale(Node& node, Vec3 scale, float seconds);
    static Tween Scale(Node& node, float scale, float seconds) { return Scale(node, Vec3(scale), seconds); }
    /// Angle by angle, so 360 is a whole turn.
    static Tween LocalRotate(Node& node, Vec3 degrees, float seconds);
    /// The node's opacity.
    static Tween Fade(Node& node, float opacity, float seconds);
    /// Swings to and fro about where it is, `vibrato` times a second, dying away.
    static Tween ShakePosition(Node& node, Vec3 strength, float seconds, float vibrato = 10);
    static Tween ShakeRotation(Node& node, Vec3 degrees, float seconds, float vibrato = 10);

    /// An empty tween that plays others, which must be handed to it in the frame they were made.
    static Tween Sequence(TweenTarget target);
    /// After everything so far.
    Tween Append(const Tween& step) const;
    /// Together with the last step appended.
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCall(std::function<void()> call) const;

    /// Out-quad unless set; a sequence runs evenly unless set.
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all; a yoyo's way back counts as one.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween OnComplete(std::function<void()> call) const;

    Tween() = default;
    bool IsPlaying() const;
    /// Stops it where it stands.
    void Kill() const;
    /// Kills the tweens of this very node or component.
    static void KillAll(TweenTarget target);
    Task<> AsTask() const;

private:
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    std::shared_ptr<TweenState> state;
};

}  // namespace merrodale
