#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/json.h"

namespace merrodale {

class Engine;

/// What a track moves. Positions and angles add to the part's rest pose; scales and alpha multiply it.
enum class ClipProperty { X, Y, Z, Pitch, Yaw, Roll, ScaleX, ScaleY, ScaleZ, Scale, Alpha, Show };

/// One number over time, for every part that one of its names matches.
struct ClipTrack {
    struct Key {
        float time;
        float value;
        /// Of the way to this key. Without one the value jumps when the key is reached.
        std::optional<Ease> ease;
    };

    bool Matches(const std::string& partName) const;
    /// `match` counts the matched parts, which may be staggered.
    float ValueAt(float time, int match) const;

    std::vector<std::string> parts;
    ClipProperty property = ClipProperty::X;
    std::vector<Key> keys;
    /// The keys start at `from`. With a period they repeat until `to`.
    float from = 0;
    float to = 0;
    float period = 0;
    /// Shares of the period by which the track, and each further part, runs ahead.
    float phase = 0;
    float stagger = 0;
};

/// Keyframes over the named descendants of a node; docs/animation.md gives the file form.
struct Clip {
    struct Signal {
        std::string name;
        double time;
    };

    std::string name;
    float length = 1;
    bool loops = false;
    std::vector<ClipTrack> tracks;
    std::vector<Signal> signals;
};

using ClipSet = std::map<std::string, Clip, std::less<>>;

/// Throws JsonError, naming the clip and the track.
ClipSet ReadClips(const Json& clips);

/// The service that reads each set of clips once. What it returns lasts as long as the engine.
class ClipLibrary {
public:
    explicit ClipLibrary(Engine& engine) : engine(engine) {}

    /// The file assets/clips/<name>.json.
    const ClipSet& Load(const std::string& name);
    /// Clips that are a member of another asset, which an error names as `source`.
    const ClipSet& Load(const std::shared_ptr<const Json>& clips, const std::string& source);

private:
    Engine& engine;
    std::map<std::string, ClipSet> files;
    std::map<std::shared_ptr<const Json>, ClipSet> members;
};

}  // namespace merrodale
