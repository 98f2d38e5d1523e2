/*
 * Renders a score's notes into samples. Synthesize has AddNote mix every note into one float
 * buffer, building it in mono from overtones or noise before shaping and panning it. Echo follows,
 * then the folding of a loop, so that the echo's tail is folded too; scaling comes last, when the
 * loudest sample is known. Mono buffers are indexed by frame, stereo ones by float, two to a
 * frame.
 */
#include "engine/audio/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace merrodale {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kHighestFrequency = 12000;
constexpr size_t kEchoRepeats = 4;
// How long a last note may be expected to ring on, in seconds.
constexpr double kLongestRing = 4;
// The pitch of a glide is worked out once for this many samples.
constexpr size_t kBlock = 32;

using Samples = std::vector<float>;

size_t Frames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

double PitchAt(const SoundVoice& voice, const SoundNote& note, size_t frame) {
    // A glide of 12 on a 440 Hz note reaches about 622 Hz halfway and 880 Hz at the note's end;
    // the cap then holds that pitch through the release.
    const double progress = std::min(1.0, static_cast<double>(frame) / kSampleRate / note.length);
    return note.frequency * std::exp2(voice.glide * progress / 12);
}

double FadePerFrame(double decaySeconds) {
    // Multiplied in once per sample, this brings the strength to 1/e, about 0.37, after
    // `decaySeconds`.
    return decaySeconds > 0 ? std::exp(-1 / (decaySeconds * kSampleRate)) : 1;
}

// A sine wave as a point that turns and shrinks a little with every sample, which costs no sine per sample.
void AddOvertone(const SoundVoice& voice, const SoundNote& note, size_t index, Samples& out) {
    const auto multiple = static_cast<double>(index + 1);
    // The fourth harmonic, with a multiple of 4, fades in half the time of the first.
    const double fade = FadePerFrame(voice.decay / std::sqrt(multiple));
    double x = voice.harmonics[index];
    double y = 0;
    for (size_t block = 0; block < out.size() && std::abs(x) + std::abs(y) > 1e-5; block += kBlock) {
        const double frequency = PitchAt(voice, note, block) * multiple;
        // Skips the block instead of ending the loop, since a downward glide may bring the
        // overtone back below the limit. The point is neither turned nor faded meanwhile.
        if (frequency > kHighestFrequency) continue;
        const double cosine = fade * std::cos(kTau * frequency / kSampleRate);
        const double sine = fade * std::sin(kTau * frequency / kSampleRate);
        for (size_t i = block, end = std::min(block + kBlock, out.size()); i < end; ++i) {
            // The output is y, which starts at 0, so the wave begins without a jump.
            out[i] += static_cast<float>(y);
            const double turned = x * cosine - y * sine;
            y = x * sine + y * cosine;
            x = turned;
        }
    }
}

// White noise through a state-variable band-pass filter.
void AddNoise(const SoundVoice& voice, const SoundNote& note, std::minstd_rand& random, Samples& out) {
    const double fade = FadePerFrame(voice.decay);
    double strength = 1;
    double low = 0;
    double band = 0;
    double tuning = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // The cap takes hold at about 6670 Hz; higher notes tune the filter no further.
        if (i % kBlock == 0) tuning = std::min(0.95, kTau * PitchAt(voice, note, i) / kSampleRate);
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        low += tuning * band;
        band += tuning * (white - low - band);
        // The band widens with its pitch and lets more noise through, so dividing by the root
        // keeps low and high notes about equally loud.
        out[i] += static_cast<float>(strength * band / std::sqrt(tuning));
        strength *= fade;
    }
}

void AddNote(const SoundVoice& voice, const SoundNote& note, std::minstd_rand& random, Samples& stereo) {
    Samples mono(Frames(note.length + voice.release));
    if (voice.harmonics.empty()) AddNoise(voice, note, random, mono);
    for (size_t index = 0; index < voice.harmonics.size(); ++index) {
        AddOvertone(voice, note, index, mono);
    }

    const size_t first = Frames(note.start);
    stereo.resize(std::max(stereo.size(), 2 * (first + mono.size())));
    // The squares of the two sides add up to gain squared wherever the pan lies: at 0 each side
    // gets about 0.71 of the gain.
    const float left = voice.gain * std::sqrt((1 - voice.pan) / 2);
    const float right = voice.gain * std::sqrt((1 + voice.pan) / 2);
    for (size_t i = 0; i < mono.size(); ++i) {
        const float rise = static_cast<float>(i) / (voice.attack * kSampleRate);
        // Counted back from the last frame, so it drops below 1 only in the release and ends at
        // exactly 0.
        const float fall = static_cast<float>(mono.size() - 1 - i) / (voice.release * kSampleRate);
        const float sample = mono[i] * std::min(rise, 1.0f) * std::min(fall * fall, 1.0f);
        stereo[2 * (first + i)] += sample * left;
        stereo[2 * (first + i) + 1] += sample * right;
    }
}

// Each repeat comes from the other side, which gives a little room.
void AddEcho(const SoundScore& score, Samples& stereo) {
    const size_t delay = 2 * Frames(score.echoDelay);
    stereo.resize(stereo.size() + kEchoRepeats * delay);
    for (size_t i = delay; i < stereo.size(); ++i) {
        // `delay` is even, so flipping the lowest bit swaps left and right within a frame. The
        // sample read already holds earlier echoes, so an echo of 0.5 repeats at 0.5, 0.25, 0.125
        // and so on.
        stereo[i] += score.echo * stereo[(i - delay) ^ 1];
    }
}

void FoldIntoLoop(size_t loopSize, Samples& stereo) {
    for (size_t i = loopSize; i < stereo.size(); ++i) {
        // `loopSize` is even, so left stays left: with a size of 8, sample 19 lands on 3. A tail
        // longer than the loop wraps round several times.
        stereo[i % loopSize] += stereo[i];
    }
    stereo.resize(loopSize);
}

}  // namespace

std::vector<int16_t> Synthesize(const SoundScore& score) {
    Samples stereo;
    stereo.reserve(2 * Frames(score.length + kEchoRepeats * score.echoDelay + kLongestRing));
    // Default seeding gives a score the same noise each time it is made.
    std::minstd_rand random;
    for (const SoundVoice& voice : score.voices) {
        for (const SoundNote& note : voice.played) {
            AddNote(voice, note, random, stereo);
        }
    }
    if (score.echo > 0) AddEcho(score, stereo);
    if (score.loop) FoldIntoLoop(2 * Frames(score.length), stereo);

    // Starting above 0 keeps a silent score from dividing by zero.
    float peak = 1e-6f;
    for (const float sample : stereo) {
        peak = std::max(peak, std::abs(sample));
    }
    const float scale = score.volume * INT16_MAX / peak;
    std::vector<int16_t> result(stereo.size());
    std::ranges::transform(stereo, result.begin(), [&](float sample) { return static_cast<int16_t>(sample * scale); });
    return result;
}

}  // namespace merrodale
