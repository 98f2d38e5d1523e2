#pragma once

#include <limits>

namespace merrodale {

class Archive;

/// An amount that goes up and down between zero and a cap: a balance, or how full a store is. It tells nobody when it
/// changes; whoever changes it raises the matching channel.
struct BaseAmount {
    double Amount = 0;
    double MaxAmount = std::numeric_limits<double>::max();

    /// Both ignore an argument that is not positive, and return the new amount.
    double IncrAmount(double incrBy);
    double DecrAmount(double decrBy);

    bool CanDecrAmount(double decrBy) const { return Amount >= decrBy; }

    /// Pays in full or not at all.
    bool TryDecrAmount(double decrBy);

    /// Sets the amount whatever the cap.
    void Reset(double initAmount) { Amount = initAmount; }

    void Serialize(Archive& archive);
};

}  // namespace merrodale
