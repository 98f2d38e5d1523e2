/*
 * Loads the stored setting into its switch, then writes each change back and has the camera's
 * listener and the music follow it.
 */
#include "ui/settings/setting_item.h"

#include "engine/widgets/toggle.h"
#include "factory/cameras/global_camera.h"
#include "infrastructure/save/storage_data_so.h"
#include "ui/sound/audio_manager.h"

namespace merrodale {

void SettingItem::OnCreate() {
    toggle.SetOnWithoutNotify(storage.SettingData.At(type));
    toggle.AddListener([this](bool isOn) { OnToggle(isOn); });
}

void SettingItem::OnToggle(bool isOn) const {
    storage.SettingData.Set(type, isOn);
    // Either singleton may be absent; the stored value changes all the same.
    if (auto* camera = GlobalCamera::Instance(GetEngine())) camera->ResetListenerEnable();
    if (auto* audio = AudioManager::Instance(GetEngine())) audio->RefreshMusic();
}

}  // namespace merrodale
