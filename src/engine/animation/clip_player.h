#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/channel.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace merrodale {

class ClipRig;

/// Plays keyframe clips over the named descendants of its node: a figure's walk, a chest opening on a page, a machine's
/// work cycle. Time, signals and completion belong to the simulation, and stand still while the node is hidden. The
/// parts are posed only when a picture is drawn, so rules must not read them. Naming an unknown clip logs an error.
class ClipPlayer : public Component {
public:
    /// With the clips of assets/clips/<file>.json.
    explicit ClipPlayer(std::string file = {});
    ~ClipPlayer() override;

    /// Where two sets have a clip of one name, the set added first holds. The set must outlive the player.
    void AddClips(const ClipSet& clips) { sets.push_back(&clips); }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    float Length(std::string_view name) const;

    /// Starts the clip from its beginning and forgets the queue. It loops if its file says so, unless `loop` overrules
    /// that; otherwise it stays on its last pose. The task ends when the clip does, or is replaced or stopped.
    Task<> Play(std::string_view name, std::optional<bool> loop = {});
    /// Plays the clip once those before it have ended; a loop ends with its current round.
    void Queue(std::string_view name, std::optional<bool> loop = {});
    /// Puts the parts back at rest.
    void Stop();
    bool IsPlaying() const { return isRunning; }
    /// The clip that is showing, or an empty name.
    std::string_view Current() const;

    /// Shows the clip at time 0 and leaves its clock to `Advance` and `SetTime`, which may run past its end.
    void Hold(std::string_view name);
    /// Moves the clock either way, then raises every signal that the step crossed.
    void Advance(double seconds);
    /// Raises nothing.
    void SetTime(double seconds) { time = seconds; }
    double Time() const { return time; }

    float speed = 1;
    /// With the name of a clip that played to its end; never for a loop.
    Channel<std::string> completed;
    /// With the name of a signal.
    Channel<std::string> signalled;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Request {
        const Clip* clip;
        bool loops;
    };

    const Clip* Find(std::string_view name) const;
    std::optional<Request> Resolve(std::string_view name, std::optional<bool> loop) const;
    Task<> Begin(std::optional<Request> request, bool runs);
    void Run(float deltaTime);
    void RaiseSignals(double from, double to);
    void Pose();

    std::string file;
    std::vector<const ClipSet*> sets;
    std::unique_ptr<ClipRig> rig;
    std::optional<Request> current;
    std::deque<Request> queue;
    Answer<> ended;
    double time = 0;
    bool isRunning = false;
    /// Tells a delivery of signals that a handler has started something else.
    int beginCount = 0;

    /// The clip that was cut short, which fades into the current one.
    const Clip* fadingClip = nullptr;
    float fadingTime = 0;
    float fadeLeft = 0;
};

}  // namespace merrodale
