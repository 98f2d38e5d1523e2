#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_score.h"
#include "engine/core/owner.h"

namespace merrodale {

class AudioListener;
class AudioSource;
class Engine;

/// The service that plays the clips of assets/sounds by name, through the engine's AudioOutput service. Without one all
/// is silent and nothing else differs: the game never learns what is really sounding, and a clip that is missing or
/// malformed is logged as an error, once, either way.
class Audio : public Owner {
public:
    explicit Audio(Engine& engine);
    ~Audio() override;

    /// 0 to 1, over everything that plays.
    void SetListenerVolume(float volume) { listenerVolume = volume; }
    float ListenerVolume() const { return listenerVolume; }
    /// Heard alike from everywhere.
    void PlayOneShot(const std::string& clip, float volume = 1);

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Clip {
        SoundScore score;
        double lastStart = -1;
    };

    struct Sound {
        const SoundScore* score;
        std::optional<Handle<const AudioSource>> source;
        float volume;
        bool loop;
        /// A loop holds a voice only while it can be heard.
        std::optional<AudioOutput::Voice> voice;
    };

    /// Gives the clip's length in seconds.
    float Play(const std::string& name, const AudioSource* source, float volume, bool loop);
    void StopAllOf(const AudioSource& source);
    Clip* Load(const std::string& name);
    AudioOutput::Gain GainOf(const Sound& sound) const;
    /// False once the sound is over.
    bool Refresh(Sound& sound);

    Engine& engine;
    AudioOutput* output;
    float listenerVolume = 1;
    Handle<AudioListener> listener;
    std::map<std::string, std::optional<Clip>> clips;
    std::vector<Sound> sounds;
};

}  // namespace merrodale
