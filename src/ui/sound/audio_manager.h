#pragma once

#include <string>

#include "infrastructure/scene_singleton.h"

namespace merrodale {

class AudioSource;

/// Plays the music and the sounds of the interface. It lives in the persistent scene.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    AudioManager(AudioSource& musicSource, AudioSource& sfxSource) : musicSource(musicSource), sfxSource(sfxSource) {}

    /// Plays a clip of assets/sounds from anywhere; silent until the manager exists.
    static void ActionSfxPlayer(Engine& engine, const std::string& clip);

    void OnStart() override;
    void PlaySFX(const std::string& clip);
    /// Starts or stops the music, unless it is so already.
    void SetMusicOn(bool isOn);

private:
    AudioSource& musicSource;
    AudioSource& sfxSource;
};

}  // namespace merrodale
