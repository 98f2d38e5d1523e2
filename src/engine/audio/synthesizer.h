#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound_score.h"

namespace merrodale {

inline constexpr int kSampleRate = 44100;

/// Plays a score into interleaved stereo samples whose loudest one is the score's volume. What rings on past the end
/// of a looping score is folded back over its start, so the loop has no seam.
std::vector<int16_t> Synthesize(const SoundScore& score);

}  // namespace merrodale
