/*
 * Passes a source's requests to the Audio service and keeps its own end time, so IsPlaying only
 * compares game time and never asks the output.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio.h"
#include "engine/scene/engine.h"

namespace merrodale {

void AudioSource::Play() {
    Stop();
    // Stop has already zeroed `playsUntil`, so a source that is not live reads as not playing.
    if (!IsLive()) return;
    const float length = GetEngine().Service<Audio>().Play(clip, this, 1, loop);
    // A 3 s clip started at time 10 plays until 13.
    playsUntil = loop ? std::numeric_limits<double>::infinity() : GetEngine().Time() + length;
}

void AudioSource::PlayOneShot(const std::string& oneShot, float strength) {
    if (IsLive()) GetEngine().Service<Audio>().Play(oneShot, this, strength, false);
}

void AudioSource::Stop() {
    playsUntil = 0;
    if (auto* audio = GetEngine().FindService<Audio>()) audio->StopAllOf(*this);
}

bool AudioSource::IsPlaying() const {
    return GetEngine().Time() < playsUntil;
}

}  // namespace merrodale
