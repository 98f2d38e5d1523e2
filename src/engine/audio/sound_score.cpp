/*
 * Reads a score and works its notation out into timed notes. After the range checks,
 * SoundScore::Serialize sends each voice's lines through ReadLine, which appends to `played` and
 * asks Frequency for the pitches. The time ReadLine returns is where the next line starts, so
 * lines and repeats follow end to end, while every voice begins at 0.
 */
#include "engine/audio/sound_score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/archive.h"

namespace merrodale {
namespace {

constexpr float kMaxSeconds = 180;

void RequireRange(const Archive& archive, std::string_view field, float value, float least, float most) {
    // A NaN fails both comparisons, so it does not pass as in range.
    archive.Require(value >= least && value <= most, fmt::format("{} must be from {} to {}", field, least, most));
}

/// "A4" is 440 Hz; a sharp or flat goes in the middle, as in "F#3" and "Bb2".
float Frequency(std::string_view name) {
    // A letter's index is its number of semitones above C: D is 2, F is 5, A is 9.
    constexpr std::string_view kScale = "C D EF G A B";
    const size_t letter = name.size() == 2 || name.size() == 3 ? kScale.find(name.front()) : std::string_view::npos;
    const char accidental = name.size() == 3 ? name[1] : ' ';
    if (letter == std::string_view::npos || name.back() < '0' || name.back() > '8' ||
        (accidental != ' ' && accidental != '#' && accidental != 'b')) {
        throw JsonError(fmt::format("notes: \"{}\" is no note", name));
    }
    const int semitone = static_cast<int>(letter) + (accidental == '#') - (accidental == 'b');
    // "F#3" has semitone 6, so it lies -12 + 6 - 9 = -15 semitones from A4, about 185 Hz.
    const int fromA4 = (name.back() - '4') * 12 + semitone - 9;
    return 440.0f * std::exp2(static_cast<float>(fromA4) / 12);
}

/// Appends the notes of one line and gives the time at which it ends.
float ReadLine(const std::string& line, float time, float step, std::vector<SoundNote>& notes) {
    // Index of the first note of the latest chord, which "-" lengthens. With a step of 0.1, "C4+E4
    // - . G4" gives C4 and E4 at 0 lasting 0.2, a rest, and G4 at 0.3. After a rest or at the
    // start of a line there is nothing to lengthen, so "-" merely passes time.
    size_t sounding = notes.size();
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            for (size_t i = sounding; i < notes.size(); ++i) {
                notes[i].length += step;
            }
        } else {
            sounding = notes.size();
            std::istringstream chord(word == "." ? "" : word);
            for (std::string name; std::getline(chord, name, '+');) {
                notes.push_back({.start = time, .length = step, .frequency = Frequency(name)});
            }
        }
        time += step;
    }
    return time;
}

}  // namespace

void SoundVoice::Serialize(Archive& archive) {
    ARCHIVE(archive, harmonics, attack, decay, release, glide, gain, pan, steps, repeat, notes);
    // The synthesizer divides by attack and release, so neither may be 0.
    RequireRange(archive, "attack", attack, 0.001f, 5);
    RequireRange(archive, "decay", decay, 0, 10);
    RequireRange(archive, "release", release, 0.001f, 5);
    RequireRange(archive, "glide", glide, -48, 48);
    RequireRange(archive, "gain", gain, 0, 10);
    RequireRange(archive, "pan", pan, -1, 1);
    RequireRange(archive, "steps", steps, 0.1f, 64);
    RequireRange(archive, "repeat", static_cast<float>(repeat), 1, 256);
}

void SoundScore::Serialize(Archive& archive) {
    ARCHIVE(archive, step, volume, loop, echo, echoDelay, voices);
    // Writing needs no notes worked out, so `played` and `length` are left alone.
    if (!archive.IsReading()) return;
    RequireRange(archive, "step", step, 0.01f, 10);
    RequireRange(archive, "volume", volume, 0, 1);
    // Staying below 1 makes each repeat weaker than the one before.
    RequireRange(archive, "echo", echo, 0, 0.7f);
    RequireRange(archive, "echoDelay", echoDelay, 0.01f, 1);
    for (SoundVoice& voice : voices) {
        float time = 0;
        for (int round = 0; round < voice.repeat; ++round) {
            for (const std::string& line : voice.notes) {
                time = ReadLine(line, time, step * voice.steps, voice.played);
            }
        }
        length = std::max(length, time);
    }
    archive.Require(length > 0 && length <= kMaxSeconds, "the voices' notes must last more than 0 and at most 180 s");
}

}  // namespace merrodale
