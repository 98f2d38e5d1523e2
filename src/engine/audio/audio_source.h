#pragma once

#include <string>

#include "engine/scene/component.h"

namespace merrodale {

/// Plays clips from its node. What it plays stops when it is hidden or destroyed, and a hidden one plays nothing.
class AudioSource : public Component {
public:
    /// Starts `clip` afresh, ending whatever this source was playing.
    void Play();
    /// Plays a clip once, over whatever else it is playing.
    void PlayOneShot(const std::string& oneShot, float strength = 1);
    void Stop();
    /// Of `Play`, by game time: the same with and without a sound card.
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

    std::string clip;
    bool loop = false;
    float volume = 1;
    /// Fades with the distance to the AudioListener: whole up to `minDistance`, and gone from `maxDistance`.
    bool spatial = false;
    float minDistance = 4;
    float maxDistance = 18;

private:
    double playsUntil = 0;
};

}  // namespace merrodale
