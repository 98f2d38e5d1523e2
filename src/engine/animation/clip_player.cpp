/*
 * Runs the clock of one current clip and a queue behind it, and poses the parts from that clock.
 * Play, Queue, Stop and Hold all lead to Begin, the one place that replaces the current clip. The
 * animation phase calls Run, which moves time, raises signals and ends or repeats the clip; before
 * a picture is drawn, Pose hands the clip to the rig, with the one it is fading from. Handlers may
 * start another clip at any point, which `beginCount` reveals.
 */
#include "engine/animation/clip_player.h"

#include <cmath>
#include <utility>

#include "engine/animation/clip_rig.h"
#include "engine/scene/engine.h"

namespace merrodale {
namespace {

constexpr float kFadeSeconds = 0.15f;

}  // namespace

ClipPlayer::ClipPlayer(std::string file) : file(std::move(file)), rig(std::make_unique<ClipRig>()) {}

// Defined here because the unique_ptr needs the complete ClipRig to delete it.
ClipPlayer::~ClipPlayer() = default;

const Clip* ClipPlayer::Find(std::string_view name) const {
    const auto in = [name](const ClipSet& set) {
        const auto found = set.find(name);
        return found == set.end() ? nullptr : &found->second;
    };
    // The added sets come first, in the order they were added. The player's own file is loaded
    // only when none of them has the name.
    for (const ClipSet* set : sets) {
        if (const Clip* clip = in(*set)) return clip;
    }
    return file.empty() ? nullptr : in(GetEngine().Service<ClipLibrary>().Load(file));
}

std::optional<ClipPlayer::Request> ClipPlayer::Resolve(std::string_view name, std::optional<bool> loop) const {
    if (const Clip* clip = Find(name)) return Request{clip, loop.value_or(clip->loops)};
    LogError("{} has no clip \"{}\"", GetNode().Path(), name);
    return std::nullopt;
}

float ClipPlayer::Length(std::string_view name) const {
    const auto request = Resolve(name, {});
    return request ? request->clip->length : 0;
}

std::string_view ClipPlayer::Current() const {
    return current ? current->clip->name : std::string_view();
}

Task<> ClipPlayer::Play(std::string_view name, std::optional<bool> loop) {
    queue.clear();
    return Begin(Resolve(name, loop), true);
}

void ClipPlayer::Queue(std::string_view name, std::optional<bool> loop) {
    if (!isRunning) {
        Play(name, loop);
    } else if (const auto request = Resolve(name, loop)) {
        queue.push_back(*request);
    }
}

void ClipPlayer::Stop() {
    queue.clear();
    Begin(std::nullopt, false);
}

void ClipPlayer::Hold(std::string_view name) {
    queue.clear();
    Begin(Resolve(name, false), false);
}

Task<> ClipPlayer::Begin(std::optional<Request> request, bool runs) {
    // Only a running clip that gives way to a different running one fades; a restart, Stop and
    // Hold cut at once.
    const bool fades = isRunning && IsLive() && runs && request && request->clip != current->clip;
    fadingClip = fades ? current->clip : nullptr;
    fadingTime = static_cast<float>(time);
    fadeLeft = kFadeSeconds;

    current = request;
    isRunning = runs && request;
    time = 0;
    ++beginCount;
    // The old answer is completed last, when the new state and task are in place, because whoever
    // waits for it may start yet another clip.
    const Answer<> replaced = std::exchange(ended, {});
    const Task<> task = isRunning ? ended.AsTask() : Task<>();
    replaced.Complete();
    return task;
}

void ClipPlayer::Advance(double seconds) {
    const double from = std::exchange(time, time + seconds);
    if (current) RaiseSignals(from, time);
}

void ClipPlayer::RaiseSignals(double from, double to) {
    const int begun = beginCount;
    for (const Clip::Signal& signal : current->clip->signals) {
        // The step includes its start and not its end, so adjoining steps raise a signal once.
        // With a signal at 0.5, the step from 0.4 to 0.5 passes it over and the one from 0.5 to
        // 0.6 raises it.
        const bool isCrossed = (from <= signal.time && signal.time < to) || (to < signal.time && signal.time <= from);
        // Once a handler has begun something else, the old clip's remaining signals are dropped.
        if (isCrossed && begun == beginCount) signalled.Raise(signal.name);
    }
}

void ClipPlayer::Run(float deltaTime) {
    fadeLeft -= deltaTime;
    if (!isRunning) return;
    const int begun = beginCount;
    const Clip& clip = *current->clip;
    Advance(deltaTime * speed);
    // The clip ends only past its length, so a signal placed exactly at the end is still raised.
    if (begun != beginCount || time <= clip.length) return;

    if (current->loops && queue.empty()) {
        time = std::fmod(time, clip.length);
        RaiseSignals(0, time);
        return;
    }
    const bool wasLoop = current->loops;
    // Taken out before Begin, which would otherwise complete it ahead of `completed`. As
    // `isRunning` is cleared too, a queued clip starts without a fade.
    const Answer<> answer = std::exchange(ended, {});
    isRunning = false;
    if (!queue.empty()) {
        Begin(queue.front(), true);
        queue.pop_front();
    }
    if (!wasLoop) completed.Raise(clip.name);
    answer.Complete();
}

void ClipPlayer::Pose() {
    // With 0.05 of the 0.15 seconds left, the old clip weighs a third and the new one two thirds.
    const float fading = fadingClip != nullptr && fadeLeft > 0 ? fadeLeft / kFadeSeconds : 0;
    std::vector<ClipRig::Layer> layers;
    if (current) layers.push_back({current->clip, static_cast<float>(time), 1 - fading});
    if (fading > 0) layers.push_back({fadingClip, fadingTime, fading});
    rig->Pose(GetNode(), layers);
}

void ClipPlayer::OnEnable() {
    GetEngine().animationPhase.Subscribe(*this, [this](float deltaTime) { Run(deltaTime); });
    GetEngine().beforeDraw.Subscribe(*this, [this] { Pose(); });
}

void ClipPlayer::OnDestroy() {
    // Ends the task of a clip that is still running, so that nobody waits for it forever.
    Stop();
}

void ClipPlayer::OnDisable() {
    GetEngine().animationPhase.Unsubscribe(*this);
    GetEngine().beforeDraw.Unsubscribe(*this);
}

}  // namespace merrodale
