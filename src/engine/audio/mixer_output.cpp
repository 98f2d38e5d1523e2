/*
 * Plays synthesised clips through SDL_mixer. An object exists only once Open has got the device,
 * so the other methods rely on it. Play gets samples from ClipFor, which keeps finished clips and
 * pending futures under the score's address, then takes a free channel and records a new voice
 * number for it. Later calls go from the number back to the channel through ChannelOf, and do
 * nothing once that channel has finished or passed to a newer voice.
 */
#include "engine/audio/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/audio/synthesizer.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"

namespace merrodale {
namespace {

constexpr int kBufferFrames = 1024;
// A sound cut off dead would click.
constexpr int kFadeOutMilliseconds = 60;

bool OpenDevice() {
    // On a machine without a sound card the system's audio libraries print a page of complaints.
    const int standardError = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    const ScopeExit restore([&] {
        ::dup2(standardError, STDERR_FILENO);
        ::close(standardError);
        ::close(nowhere);
    });

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No format changes are allowed, so SDL converts for the device and the clips play as they were made.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) return true;
    // Balances SDL_InitSubSystem, since no MixerOutput will exist whose destructor could do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void Pan(int channel, AudioOutput::Gain gain) {
    // Clamped before the cast, because a float outside the range of Uint8 has no defined result;
    // 0.5 gives 127.
    const auto level = [](float strength) { return static_cast<Uint8>(std::clamp(strength, 0.0f, 1.0f) * 255); };
    Mix_SetPanning(channel, level(gain.left), level(gain.right));
}

}  // namespace

// The chunk points into `samples`, so `samples` must be declared, and thus initialised, first, and
// must not be resized afterwards. With `allocated` at 0 SDL_mixer leaves the buffer to the vector.
struct MixerOutput::Clip {
    explicit Clip(std::vector<int16_t> made)
        : samples(std::move(made)),
          chunk{.allocated = 0,
                .abuf = reinterpret_cast<Uint8*>(samples.data()),
                .alen = static_cast<Uint32>(samples.size() * sizeof(int16_t)),
                .volume = MIX_MAX_VOLUME} {}

    std::vector<int16_t> samples;
    Mix_Chunk chunk;
};

std::unique_ptr<MixerOutput> MixerOutput::Open() {
    if (OpenDevice()) return std::unique_ptr<MixerOutput>(new MixerOutput());
    LogInfo("Playing without sound: {}", SDL_GetError());
    return nullptr;
}

MixerOutput::MixerOutput() {
    Mix_AllocateChannels(kChannels);
}

MixerOutput::~MixerOutput() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<AudioOutput::Voice> MixerOutput::Play(const SoundScore& score, bool loop, Gain gain) {
    Clip* clip = ClipFor(score, loop);
    if (!clip) return std::nullopt;
    // The channel is chosen first so that its gain is set before a sample of it is heard.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return std::nullopt;
    Pan(channel, gain);
    if (Mix_PlayChannel(channel, &clip->chunk, loop ? -1 : 0) < 0) return std::nullopt;
    // Numbers start at 1, so the zeros that fill the array at first match no voice handed out.
    return voiceOnChannel[static_cast<size_t>(channel)] = ++lastVoice;
}

bool MixerOutput::IsPlaying(Voice voice) const {
    return ChannelOf(voice).has_value();
}

void MixerOutput::SetGain(Voice voice, Gain gain) {
    if (const auto channel = ChannelOf(voice)) Pan(*channel, gain);
}

void MixerOutput::Stop(Voice voice) {
    if (const auto channel = ChannelOf(voice)) Mix_FadeOutChannel(*channel, kFadeOutMilliseconds);
}

void MixerOutput::StopAll() {
    // Channels read straight from the clips' samples, so they are halted before the clips are
    // freed.
    Mix_HaltChannel(-1);
    clips.clear();
    // Destroying a future from std::async waits for its thread, so this can block until a
    // synthesis under way is done.
    beingMade.clear();
}

MixerOutput::Clip* MixerOutput::ClipFor(const SoundScore& score, bool mayBeLate) {
    std::unique_ptr<Clip>& clip = clips[&score];
    if (clip) return clip.get();
    auto& samples = beingMade[&score];
    if (!samples.valid()) samples = std::async(std::launch::async, Synthesize, score);
    // A loop only polls and is refused until a later call finds the samples ready; a one-shot goes
    // on to get(), which waits for them.
    if (mayBeLate && samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    clip = std::make_unique<Clip>(samples.get());
    return clip.get();
}

std::optional<int> MixerOutput::ChannelOf(Voice voice) const {
    const auto channel = static_cast<int>(std::ranges::find(voiceOnChannel, voice) - voiceOnChannel.begin());
    if (channel == kChannels || !Mix_Playing(channel)) return std::nullopt;
    return channel;
}

}  // namespace merrodale
