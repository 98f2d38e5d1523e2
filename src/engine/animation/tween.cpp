/*
 * Builds tweens and drives them. The factories end in `Progress`, which makes a shared state and
 * hands it to the `TweenRunner`; in the animation phase the runner adds the frame time to each
 * state and seeks it there. Setters write to that same state and return another handle to it. A
 * sequence is a state without an `apply` function: the steps given to it are marked, the runner
 * lets go of them, and from then on the sequence alone tells them their time.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/tween_state.h"
#include "engine/scene/engine.h"

namespace merrodale {
namespace {

/// The service that advances every tween that is not a step of a sequence.
class TweenRunner : public Owner {
public:
    explicit TweenRunner(Engine& engine) : Owner(engine.GetScheduler()) {
        engine.animationPhase.Subscribe(*this, [this](float deltaTime) { Advance(deltaTime); });
    }

    void Add(std::shared_ptr<TweenState> tween) { tweens.push_back(std::move(tween)); }

    void KillAll(const LifeToken& life) {
        ForEach([&life](TweenState& tween) {
            if (tween.life == life) tween.End();
        });
    }

private:
    /// A visit may start tweens; those are left out.
    template <class Visit>
    void ForEach(Visit visit) {
        // Goes by index because a tween added during a visit may move the vector's storage; the
        // state being visited stays where it is.
        for (size_t index = 0, count = tweens.size(); index < count; ++index)
            visit(*tweens[index]);
    }

    void Advance(float deltaTime) {
        ForEach([deltaTime](TweenState& tween) {
            // The sequence seeks its steps itself; advancing them here too would play them twice.
            if (tween.isStep) return;
            // Set to true only after the seek, so a tween whose callback throws is ended instead
            // of throwing again every frame.
            bool goesOn = false;
            RunGuarded([&] {
                tween.elapsed += deltaTime;
                tween.Seek(tween.elapsed);
                goesOn = !tween.isAtEnd && tween.life.IsAlive();
            });
            if (!goesOn) tween.End();
        });
        // Erased only after the visits, which rely on steady indices. A step dropped here is still
        // owned by its sequence.
        std::erase_if(tweens, [](const auto& tween) { return tween->hasEnded || tween->isStep; });
    }

    std::vector<std::shared_ptr<TweenState>> tweens;
};

Tween MoveAlong(Node& node, int axis, float to, float seconds) {
    // Reads the position afresh and replaces one axis, so an x and a y tween can run on one node
    // together.
    const auto set = [&node, axis](float value) {
        Vec3 position = node.LocalPosition();
        position[axis] = value;
        node.SetLocalPosition(position);
    };
    return Tween::Property(
        node, [&node, axis] { return node.LocalPosition()[axis]; }, set, to, seconds);
}

/// From -1 to 1, and 0 at both ends.
float Swing(float progress, float swings) {
    // `swings` counts half waves: with 5 of them, progress 0.1 gives sin(90 degrees) * 0.9 = 0.9,
    // and the next zero is at 0.2.
    return std::sin(progress * swings * std::numbers::pi_v<float>) * (1 - progress);
}

}  // namespace

TweenTarget::TweenTarget(const Node& node) : engine(node.GetEngine()), life(node.Life()) {}

TweenTarget::TweenTarget(const Component& component) : engine(component.GetEngine()), life(component.Life()) {}

Tween Tween::Progress(TweenTarget target, float seconds, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->life = target.life;
    state->seconds = std::max(seconds, 0.0f);
    state->apply = std::move(apply);
    // The first seek comes only when the runner next advances, so setters chained onto the
    // returned handle are in place by then.
    target.engine.Service<TweenRunner>().Add(state);
    return Tween(std::move(state));
}

Tween Tween::Move(Node& node, Vec3 worldPosition, float seconds) {
    // The lambdas hold the node by reference. That works because `Seek` returns before calling
    // them once the target's life is over.
    return Property(
        node, [&node] { return node.Position(); }, [&node](Vec3 value) { node.SetPosition(value); }, worldPosition,
        seconds);
}

Tween Tween::LocalMove(Node& node, Vec3 position, float seconds) {
    return Property(
        node, [&node] { return node.LocalPosition(); }, [&node](Vec3 value) { node.SetLocalPosition(value); }, position,
        seconds);
}

Tween Tween::LocalMoveX(Node& node, float x, float seconds) {
    return MoveAlong(node, 0, x, seconds);
}

Tween Tween::LocalMoveY(Node& node, float y, float seconds) {
    return MoveAlong(node, 1, y, seconds);
}

Tween Tween::Scale(Node& node, Vec3 scale, float seconds) {
    return Property(
        node, [&node] { return node.LocalScale(); }, [&node](Vec3 value) { node.SetLocalScale(value); }, scale,
        seconds);
}

Tween Tween::LocalRotate(Node& node, Vec3 degrees, float seconds) {
    return Property(
        node, [&node] { return ToEuler(node.LocalRotation()); }, [&node](Vec3 value) { node.SetLocalEuler(value); },
        degrees, seconds);
}

Tween Tween::Fade(Node& node, float opacity, float seconds) {
    // Clamped because eases such as Back overshoot on the way.
    return Property(
        node, [&node] { return node.Opacity(); },
        [&node](float value) { node.SetOpacity(std::clamp(value, 0.0f, 1.0f)); }, opacity, seconds);
}

Tween Tween::ShakePosition(Node& node, Vec3 strength, float seconds, float vibrato) {
    const auto shake = [=, &node, rest = std::optional<Vec3>()](float t) mutable {
        // Taken on the first call, not when the tween is made, so a shake that follows a move in a
        // sequence swings about where the move ended.
        if (!rest) rest = node.LocalPosition();
        node.SetLocalPosition(*rest + strength * Swing(t, vibrato * seconds));
    };
    return Progress(node, seconds, shake).SetEase(Ease::Linear);
}

Tween Tween::ShakeRotation(Node& node, Vec3 degrees, float seconds, float vibrato) {
    const auto shake = [=, &node, rest = std::optional<Quat>()](float t) mutable {
        if (!rest) rest = node.LocalRotation();
        node.SetLocalRotation(*rest * FromEuler(degrees * Swing(t, vibrato * seconds)));
    };
    return Progress(node, seconds, shake).SetEase(Ease::Linear);
}

Tween Tween::Sequence(TweenTarget target) {
    // Has no length until steps are added. It is linear because the default ease would bend the
    // time of all its steps.
    return Progress(target, 0, nullptr).SetEase(Ease::Linear);
}

Tween Tween::Append(const Tween& step) const {
    // Moves the mark to the present end, and `Join` then places the step at the mark. Append 0.2
    // s, join 0.5 s, append again: the steps start at 0, 0 and 0.5.
    state->lastAppendedAt = state->seconds;
    return Join(step);
}

Tween Tween::Join(const Tween& step) const {
    if (step.state->loops < 0) throw std::invalid_argument("an endless tween cannot be a step of a sequence");
    step.state->isStep = true;
    state->steps.push_back({state->lastAppendedAt, step.state});
    // The step's length is read here once, so its delay and loops must be set before it is handed
    // over.
    state->seconds = std::max(state->seconds, state->lastAppendedAt + step.state->TotalSeconds());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // The mark moves to the start of the pause, so a step joined next runs during the pause, not
    // after it.
    state->lastAppendedAt = state->seconds;
    state->seconds += seconds;
    return *this;
}

Tween Tween::AppendCall(std::function<void()> call) const {
    // A step of no length is at its end as soon as the sequence reaches its start, which makes the
    // call. It is made directly, without going through the runner.
    auto step = std::make_shared<TweenState>();
    step->life = state->life;
    step->onComplete = std::move(call);
    return Append(Tween(std::move(step)));
}

Tween Tween::SetEase(Curve curve) const {
    state->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    state->loops = count;
    state->loopType = type;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    state->onComplete = std::move(call);
    return *this;
}

bool Tween::IsPlaying() const {
    // A step that has played out has not ended, since its sequence may turn it back; hence the
    // separate test of `isAtEnd`.
    return state && !state->hasEnded && !state->isAtEnd && state->life.IsAlive();
}

void Tween::Kill() const {
    // A copy, because whoever awaits the tween may replace this handle.
    if (const auto kept = state) kept->End();
}

void Tween::KillAll(TweenTarget target) {
    target.engine.Service<TweenRunner>().KillAll(target.life);
}

Task<> Tween::AsTask() const {
    return state ? state->ended.AsTask() : Task<>();
}

}  // namespace merrodale
