#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace merrodale {

/// A source of random draws that gives the same sequence for the same seed on every platform. Whatever only a picture
/// needs draws from a source of its own, so that drawing a frame never changes the game.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// Uniform over `low` to `high`, both included; `low` when the range is empty.
    int IntBetween(int low, int high);
    /// Uniform, and may give either end.
    float FloatBetween(float low, float high);
    /// Uniform from 0 up to, but never, 1.
    double NextDouble();
    std::uint64_t NextBits();

    template <class List>
    auto& Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("cannot pick from an empty list");
        return *std::next(std::begin(list), IntBetween(0, static_cast<int>(std::size(list)) - 1));
    }

    /// Every order is equally likely.
    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[IntBetween(0, last)]);
        }
    }

private:
    std::uint64_t state;
};

}  // namespace merrodale
