/*
 * Advances one 64-bit state per draw and derives integers and fractions from it, so the order of
 * calls decides the results.
 */
#include "engine/core/random.h"

namespace merrodale {

int Random::IntBetween(int low, int high) {
    if (high <= low) return low;
    // Widened first, because the full int range holds 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % count));
}

float Random::FloatBetween(float low, float high) {
    return static_cast<float>(low + (high - low) * NextDouble());
}

double Random::NextDouble() {
    // The top 53 bits fit a double exactly, so the largest result stays below 1.
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

/// SplitMix64.
std::uint64_t Random::NextBits() {
    state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace merrodale
