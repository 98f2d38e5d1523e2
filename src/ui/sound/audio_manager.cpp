/*
 * Plays interface sounds through one source and keeps the music source in step with the stored
 * music setting. That setting is read only in RefreshMusic, so whoever changes it must call that
 * again.
 */
#include "ui/sound/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "infrastructure/save/storage_data_so.h"
#include "ui/kit/button_click.h"

namespace merrodale {

void AudioManager::ActionSfxPlayer(Engine& engine, const std::string& clip) {
    if (AudioManager* manager = Instance(engine)) manager->PlaySFX(clip);
}

void AudioManager::OnStart() {
    GetEngine().Service<ButtonSound>().ActionCommonButtonPlayer.Subscribe(*this, [this] { PlaySFXCommonButton(); });
    RefreshMusic();
}

void AudioManager::PlaySFX(const std::string& clip) {
    sfxSource.PlayOneShot(clip);
}

void AudioManager::RefreshMusic() {
    if (storage.SettingData.At(SETTING_TYPE::MUSIC)) return PlayMusic();
    StopMusic();
}

void AudioManager::PlayMusic() {
    // SettingItem refreshes the music after a change to any setting, and a playing track must not
    // start over.
    if (!musicSource.IsPlaying()) musicSource.Play();
}

void AudioManager::StopMusic() {
    musicSource.Stop();
}

}  // namespace merrodale
