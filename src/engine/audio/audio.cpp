/*
 * Plays sound scores and keeps their loudness up to date. `Play` loads a clip on first use and
 * records a sound; in the animation phase `Refresh` then sets each sound's gain and drops those
 * that have finished or lost their source. A one-shot gets its voice in `Play` or not at all,
 * while a loop gets one in `Refresh` when it can be heard and gives it up when it cannot.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/content/asset_library.h"
#include "engine/core/archive.h"
#include "engine/scene/engine.h"

namespace merrodale {
namespace {

/// Copies of a clip that start together are not heard as several, only as too loud.
constexpr double kShortestRepeat = 0.05;
constexpr float kWidestPan = 0.6f;

bool IsAudible(AudioOutput::Gain gain) {
    return std::max(gain.left, gain.right) > 0.01f;
}

}  // namespace

Audio::Audio(Engine& engine) : Owner(engine.GetScheduler()), engine(engine), output(engine.FindService<AudioOutput>()) {
    engine.animationPhase.Subscribe(*this, [this] {
        for (auto sound = sounds.begin(); sound != sounds.end();) {
            sound = Refresh(*sound) ? sound + 1 : sounds.erase(sound);
        }
    });
}

Audio::~Audio() {
    if (output) output->StopAll();
}

void Audio::PlayOneShot(const std::string& clip, float volume) {
    Play(clip, nullptr, volume, false);
}

float Audio::Play(const std::string& name, const AudioSource* source, float volume, bool loop) {
    Clip* clip = Load(name);
    if (!clip) return 0;
    // The length is returned even when nothing can be heard, so timing built on it stays the same.
    if (!output) return clip->score.length;

    // The sound points into the clip's entry, which must therefore stay in place while the sound
    // is listed.
    Sound sound{.score = &clip->score, .volume = volume, .loop = loop};
    if (source) sound.source = Handle<const AudioSource>(source);
    // A one-shot that is out of earshot or too close to the last copy stays silent for good: it is
    // listed without a voice, and the next refresh drops it.
    if (!loop && IsAudible(GainOf(sound)) && engine.Time() - clip->lastStart >= kShortestRepeat) {
        clip->lastStart = engine.Time();
        sound.voice = output->Play(clip->score, false, GainOf(sound));
    }
    sounds.push_back(sound);
    return clip->score.length;
}

void Audio::StopAllOf(const AudioSource& source) {
    std::erase_if(sounds, [&](const Sound& sound) {
        if (!sound.source || sound.source->Get() != &source) return false;
        if (sound.voice) output->Stop(*sound.voice);
        return true;
    });
}

Audio::Clip* Audio::Load(const std::string& name) {
    // The entry is made before the file is read, so a clip that fails stays empty: the error is
    // logged once and later plays do not try again.
    const auto [entry, isNew] = clips.try_emplace(name);
    if (isNew) {
        const std::string path = "sounds/" + name + ".json";
        try {
            const Json description = engine.Assets().ReadJson(path);
            entry->second =
                Clip{Within(path, [&] { return FromJson<SoundScore>(description, UnknownMembers::Refuse); })};
        } catch (const std::exception& error) {
            LogError("{}", error.what());
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

AudioOutput::Gain Audio::GainOf(const Sound& sound) const {
    const AudioSource* source = sound.source ? sound.source->Get() : nullptr;
    float strength = listenerVolume * sound.volume * (source ? source->volume : 1);
    if (!source || !source->spatial) return {strength, strength};
    if (!listener || listener->GetNode().Layer() != source->GetNode().Layer()) return {0, 0};

    const Vec3 offset = source->GetNode().Position() - listener->GetNode().Position();
    // Full strength up to `minDistance`, none from `maxDistance` on. With 2 and 10, a distance of
    // 6 gives one half.
    const float nearness = 1 - glm::smoothstep(source->minDistance, source->maxDistance, glm::length(offset));
    const float pan = std::clamp(glm::dot(offset, listener->rightward) / source->maxDistance, -kWidestPan, kWidestPan);
    strength *= nearness;
    // Panning only lowers the far ear: a pan of 0.6 leaves 0.4 of the strength on the left and all
    // of it on the right.
    return {strength * std::min(1.0f, 1 - pan), strength * std::min(1.0f, 1 + pan)};
}

bool Audio::Refresh(Sound& sound) {
    // The sound had a source that is now gone, unlike one played without a source, which goes on.
    if (sound.source && !*sound.source) {
        if (sound.voice) output->Stop(*sound.voice);
        return false;
    }
    // `output` needs no test here, because `Play` lists a sound only when there is one.
    if (!sound.loop && !(sound.voice && output->IsPlaying(*sound.voice))) return false;

    const AudioOutput::Gain gain = GainOf(sound);
    if (!sound.voice) {
        if (IsAudible(gain)) sound.voice = output->Play(*sound.score, true, gain);
        return true;
    }
    output->SetGain(*sound.voice, gain);
    // The voice is cleared as it is stopped, so the loop stays listed and gets a new one once it
    // can be heard again.
    if (sound.loop && !IsAudible(gain)) output->Stop(*std::exchange(sound.voice, std::nullopt));
    return true;
}

}  // namespace merrodale
