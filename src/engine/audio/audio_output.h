#pragma once

#include <optional>

namespace merrodale {

struct SoundScore;

/// Where sound goes: a number of voices, each playing one clip at a strength for either ear.
class AudioOutput {
public:
    /// Never reused, so a voice that has ended simply ignores what is asked of it.
    using Voice = unsigned long;

    struct Gain {
        float left = 1;
        float right = 1;
        bool operator==(const Gain&) const = default;
    };

    virtual ~AudioOutput() = default;

    /// Nothing when every voice is taken, or a loop is not ready yet. The score's address names the clip until StopAll.
    virtual std::optional<Voice> Play(const SoundScore& score, bool loop, Gain gain) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetGain(Voice voice, Gain gain) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void StopAll() = 0;
};

}  // namespace merrodale
