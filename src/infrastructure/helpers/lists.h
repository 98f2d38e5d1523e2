#pragma once

#include <vector>

#include "engine/core/random.h"

namespace merrodale {

/// A copy of `list` in a random order that is not a fair one: no item is ever placed behind all the earlier ones, so
/// the first always comes last. The shop's card offers are tuned around that; anything else wants `Random::Shuffle`.
template <class T>
std::vector<T> RandomSort(const std::vector<T>& list, Random& random) {
    std::vector<T> result;
    for (const T& item : list) {
        result.insert(result.begin() + random.IntBetween(0, static_cast<int>(result.size()) - 1), item);
    }
    return result;
}

}  // namespace merrodale
