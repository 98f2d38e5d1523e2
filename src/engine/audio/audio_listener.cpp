/*
 * Keeps the Audio service pointed at one listener: enabling one takes the place over, and
 * disabling the current one hands it to another live listener below the root.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"
#include "engine/scene/engine.h"

namespace merrodale {

void AudioListener::OnEnable() {
    GetEngine().Service<Audio>().listener = this;
}

void AudioListener::OnDisable() {
    Handle<AudioListener>& current = GetEngine().Service<Audio>().listener;
    // A listener that was replaced earlier must not clear its successor.
    if (current.Get() != this) return;
    current = nullptr;
    for (AudioListener* other : GetEngine().Root().GetAllInChildren<AudioListener>()) {
        if (other != this && other->IsLive()) current = other;
    }
}

}  // namespace merrodale
