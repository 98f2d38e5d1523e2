/*
 * Turns JSON descriptions into clips and evaluates their tracks. ReadClips first completes a
 * description with the clip it is `like`, then ReadClip reads its length, signals and default
 * ease, and hands each remaining member to ReadTrack, which uses that length and ease where the
 * track gives none. Mistakes are thrown as JsonError, with the names of the enclosing members
 * added on the way out. ClipLibrary keeps the results, and ValueAt later reads a track's sorted
 * keys.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "engine/content/asset_library.h"
#include "engine/scene/engine.h"

namespace merrodale {
namespace {

using OptionalEase = std::optional<Ease>;

/// In the order of ClipProperty.
constexpr std::array<std::string_view, 12> kPropertyNames{"x",  "y",  "z",  "rx",    "ry",    "rz",
                                                          "sx", "sy", "sz", "scale", "alpha", "show"};
constexpr std::array<std::string_view, 6> kClipFields{"length", "loop", "ease", "like", "signals", "note"};
constexpr std::array<std::string_view, 7> kTrackFields{"keys", "ease", "from", "to", "period", "phase", "stagger"};

// "step" is the one name that gives no ease, which makes the value jump at its key.
OptionalEase ReadEase(const std::string& name) {
    if (name == "step") return std::nullopt;
    if (const OptionalEase ease = FindEase(name)) return ease;
    throw JsonError("unknown ease \"" + name + "\"");
}

float NumberOr(const Json& object, std::string_view field, float fallback) {
    const Json* value = object.Find(field);
    return value == nullptr ? fallback : Within(field, [value] { return value->AsFloat(); });
}

OptionalEase EaseOr(const Json& object, OptionalEase fallback) {
    const Json* name = object.Find("ease");
    return name == nullptr ? fallback : ReadEase(name->AsString());
}

/// One number, a list spread evenly over `span`, or an object from "seconds" or "seconds ease" to value.
std::vector<ClipTrack::Key> ReadKeys(const Json& keys, float span, OptionalEase ease) {
    if (keys.IsNumber()) return {{0, keys.AsFloat(), ease}};
    std::vector<ClipTrack::Key> read;
    if (keys.IsArray()) {
        // Three values over a span of 2 are 2 / (3 - 1) = 1 apart, at 0, 1 and 2. The lower bound
        // of 1 keeps a single value from dividing by zero.
        const float gap = span / std::max(static_cast<float>(keys.AsArray().size()) - 1, 1.0f);
        for (const Json& value : keys.AsArray()) {
            read.push_back({gap * static_cast<float>(read.size()), value.AsFloat(), ease});
        }
    } else {
        for (const auto& [label, value] : keys.AsObject()) {
            std::istringstream words(label);
            float time = 0;
            if (!(words >> time)) throw JsonError("\"" + label + "\" does not start with a time");
            std::string easeName;
            // "0.5 step" is a key at 0.5 with its own ease; a bare "0.5" takes the track's.
            read.push_back({time, value.AsFloat(), words >> easeName ? ReadEase(easeName) : ease});
        }
        // ValueAt searches the keys by time and needs them sorted. Keys of equal time keep their
        // order.
        std::ranges::stable_sort(read, {}, &ClipTrack::Key::time);
    }
    if (read.empty()) throw JsonError("a track needs a key");
    return read;
}

ClipTrack ReadTrack(const std::string& label, const Json& description, float clipLength, OptionalEase ease) {
    // The last dot splits the label, so part names may contain dots themselves. "arm, leg*.rx"
    // gives the parts "arm" and "leg*" and the property at index 3, Pitch.
    const size_t dot = label.rfind('.');
    const auto* property = std::ranges::find(kPropertyNames, label.substr(dot + 1));
    if (dot == std::string::npos || property == kPropertyNames.end()) throw JsonError("expected <part>.<property>");

    ClipTrack track;
    track.property = static_cast<ClipProperty>(property - kPropertyNames.begin());
    std::istringstream names(label.substr(0, dot));
    for (std::string name; std::getline(names >> std::ws, name, ',');)
        track.parts.push_back(name);
    // Only the clip's ease is dropped here, so that visibility switches at its keys. An ease
    // written in the track or in a key still applies.
    if (track.property == ClipProperty::Show) ease.reset();

    track.to = clipLength;
    const Json* keys = description.Find("keys");
    // Without "keys" the whole description is the keys, and the track runs once over the clip's
    // full length.
    if (keys == nullptr) {
        track.keys = ReadKeys(description, clipLength, ease);
        return track;
    }
    for (const auto& [field, value] : description.AsObject()) {
        if (std::ranges::count(kTrackFields, field) == 0) throw JsonError("unknown field \"" + field + "\"");
    }
    track.from = NumberOr(description, "from", 0);
    track.to = NumberOr(description, "to", clipLength);
    track.phase = NumberOr(description, "phase", 0);
    track.stagger = NumberOr(description, "stagger", 0);
    const float span = track.to - track.from;
    // Phase and stagger are shares of a period, so a track that has either needs one. With a span
    // of 2 and a phase of 0.25 the period becomes 2, and the track starts 0.5 seconds into its
    // keys.
    track.period = NumberOr(description, "period", track.phase != 0 || track.stagger != 0 ? span : 0);
    if (span <= 0 || track.period < 0) throw JsonError("a track must run forwards");
    // A list of keys is spread over one period if there is one, not over the whole span.
    track.keys = ReadKeys(*keys, track.period > 0 ? track.period : span, EaseOr(description, ease));
    return track;
}

/// The clip's own fields laid over those of the earlier clip that it is `like`.
Json Inherit(const Json& description, const Json& earlier) {
    const Json* like = description.Find("like");
    if (like == nullptr) return description;
    // The earlier clips are stored with their own `like` already worked in, so a chain carries
    // through. A track replaces only one with exactly the same label: "arm.x" does not replace
    // "arm,leg.x", and the two then add up.
    Json merged = earlier.At(like->AsString());
    for (const auto& [field, value] : description.AsObject())
        merged.Set(field, value);
    return merged;
}

Clip ReadClip(const std::string& name, const Json& description) {
    Clip clip;
    clip.name = name;
    clip.length = NumberOr(description, "length", clip.length);
    if (clip.length <= 0) throw JsonError("the length must be above 0");
    if (const Json* loop = description.Find("loop")) clip.loops = loop->AsBool();
    if (const Json* signals = description.Find("signals")) {
        for (const auto& [signal, time] : signals->AsObject())
            clip.signals.push_back({signal, time.AsDouble()});
        std::ranges::stable_sort(clip.signals, {}, &Clip::Signal::time);
    }
    const OptionalEase ease = EaseOr(description, Ease::InOutSine);
    for (const auto& member : description.AsObject()) {
        // Any other member is taken for a track, so a misspelt field fails in ReadTrack as a bad
        // label.
        if (std::ranges::count(kClipFields, member.first) > 0) continue;
        clip.tracks.push_back(
            Within(member.first, [&] { return ReadTrack(member.first, member.second, clip.length, ease); }));
    }
    return clip;
}

}  // namespace

// A star counts only at the end of a name: "leg*" matches "leg" and "legLeft", and "*" alone
// matches every part.
bool ClipTrack::Matches(const std::string& partName) const {
    return std::ranges::any_of(parts, [&partName](std::string_view name) {
        return name.ends_with('*') ? partName.starts_with(name.substr(0, name.size() - 1)) : partName == name;
    });
}

float ClipTrack::ValueAt(float time, int match) const {
    time -= from;
    if (period > 0) {
        // With a period of 1 over a span of 2, 1.25 seconds are 1.25 turns, which is 0.25 into the
        // keys. The clamp freezes the track outside its span, and `floor` also brings a negative
        // phase into 0 to 1.
        const float turns = std::clamp(time, 0.0f, to - from) / period + phase + stagger * static_cast<float>(match);
        time = (turns - std::floor(turns)) * period;
    }
    // The first key strictly later than `time`. So a key's value holds from its exact time on, the
    // last of several keys at one time wins, and the division below never has a zero gap.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || !next->ease) return last.value;
    return Lerp(last.value, next->value, Curve(*next->ease).Evaluate((time - last.time) / (next->time - last.time)));
}

ClipSet ReadClips(const Json& clips) {
    ClipSet set;
    Json earlier = Json::Object{};
    for (const auto& member : clips.AsObject()) {
        Within(member.first, [&] {
            const Json description = Inherit(member.second, earlier);
            set[member.first] = ReadClip(member.first, description);
            // Added only after it was read, so a clip can be `like` those this loop has already
            // passed, not itself or a later one.
            earlier.Set(member.first, description);
        });
    }
    return set;
}

const ClipSet& ClipLibrary::Load(const std::string& name) {
    if (!files.contains(name)) {
        const std::string path = "clips/" + name + ".json";
        const Json clips = engine.Assets().ReadJson(path);
        // Nothing is stored if reading throws, so the next Load tries again. The map never moves
        // its entries, so sets handed out earlier stay valid as others are added.
        files.emplace(name, Within(path, [&clips] { return ReadClips(clips); }));
    }
    return files.at(name);
}

const ClipSet& ClipLibrary::Load(const std::shared_ptr<const Json>& clips, const std::string& source) {
    // The key holds on to the Json, so its address cannot pass to another asset while the entry
    // exists.
    if (!members.contains(clips)) members.emplace(clips, Within(source, [&clips] { return ReadClips(*clips); }));
    return members.at(clips);
}

}  // namespace merrodale
