#pragma once

#include <string>

#include "infrastructure/scene_singleton.h"

namespace merrodale {

class AudioSource;
class StorageDataSo;

/// Plays the music and the sounds of the interface. It lives in the persistent scene, and starts after the save is
/// read.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    AudioManager(const StorageDataSo& storage, AudioSource& musicSource, AudioSource& sfxSource)
        : storage(storage), musicSource(musicSource), sfxSource(sfxSource) {}

    /// Plays a clip of assets/sounds from anywhere; silent until the manager exists.
    static void ActionSfxPlayer(Engine& engine, const std::string& clip);

    void OnStart() override;
    void PlaySFX(const std::string& clip);
    /// Starts or stops the music as the player's switch says.
    void RefreshMusic();

private:
    static constexpr char clipSfxCommonButton[] = "click";

    void PlaySFXCommonButton() { PlaySFX(clipSfxCommonButton); }
    void PlayMusic();
    void StopMusic();

    const StorageDataSo& storage;
    AudioSource& musicSource;
    AudioSource& sfxSource;
};

}  // namespace merrodale
