#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"

namespace merrodale {

/// The sound card, through SDL_mixer. A clip is synthesised the first time it plays. That takes a good many frames for
/// music, so a loop is made on another thread and refused until it is ready.
class MixerOutput : public AudioOutput {
public:
    /// Null when the machine has no usable audio device.
    static std::unique_ptr<MixerOutput> Open();
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    std::optional<Voice> Play(const SoundScore& score, bool loop, Gain gain) override;
    bool IsPlaying(Voice voice) const override;
    void SetGain(Voice voice, Gain gain) override;
    void Stop(Voice voice) override;
    void StopAll() override;

private:
    static constexpr int kChannels = 48;
    struct Clip;

    MixerOutput();
    Clip* ClipFor(const SoundScore& score, bool mayBeLate);
    std::optional<int> ChannelOf(Voice voice) const;

    std::map<const SoundScore*, std::unique_ptr<Clip>> clips;
    std::map<const SoundScore*, std::future<std::vector<int16_t>>> beingMade;
    std::array<Voice, kChannels> voiceOnChannel{};
    Voice lastVoice = 0;
};

}  // namespace merrodale
