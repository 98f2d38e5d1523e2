#pragma once

#include <string>
#include <vector>

namespace merrodale {

class Archive;

struct SoundNote {
    float start = 0;   // seconds
    float length = 0;  // seconds until the release begins
    float frequency = 0;
};

/// One instrument and what it plays.
struct SoundVoice {
    void Serialize(Archive& archive);

    /// The strength of each overtone, the note itself first. Without any, the voice is noise filtered round the note.
    std::vector<float> harmonics;
    float attack = 0.004f;  // seconds to full strength
    float decay = 0;        // seconds to fall to about a third, overtones sooner; 0 sustains
    float release = 0.05f;  // seconds to silence after the note's end
    float glide = 0;        // semitones by which the pitch moves over the note
    float gain = 1;
    float pan = 0;    // -1 left to 1 right
    float steps = 1;  // of the clip, to one word of `notes`
    int repeat = 1;
    std::vector<std::string> notes;

    /// `notes` worked out.
    std::vector<SoundNote> played;
};

/// A clip as assets/sounds describes it; docs/sounds.md gives the notation.
struct SoundScore {
    void Serialize(Archive& archive);

    float step = 0.1f;  // seconds
    float volume = 0.5f;
    bool loop = false;
    float echo = 0;  // strength of the repeats
    float echoDelay = 0.2f;
    std::vector<SoundVoice> voices;

    /// Seconds to the end of the longest voice's last step; worked out when the score is read.
    float length = 0;
};

}  // namespace merrodale
