/*
 * Changes a balance while holding it between zero and its cap.
 */
#include "infrastructure/save/base_amount.h"

#include <algorithm>

#include "infrastructure/save/saved_range.h"

namespace merrodale {

double BaseAmount::IncrAmount(double incrBy) {
    if (incrBy > 0) Amount = std::min(Amount + incrBy, MaxAmount);
    return Amount;
}

// Taking 8 from 5 leaves 0, so callers that need the full price use TryDecrAmount, which refuses
// and leaves the 5 untouched.
double BaseAmount::DecrAmount(double decrBy) {
    if (decrBy > 0) Amount = std::max(Amount - decrBy, 0.0);
    return Amount;
}

bool BaseAmount::TryDecrAmount(double decrBy) {
    if (!CanDecrAmount(decrBy)) return false;
    DecrAmount(decrBy);
    return true;
}

void BaseAmount::Serialize(Archive& archive) {
    ARCHIVE_WITHIN(archive, kSavedAmount, Amount, MaxAmount);
}

}  // namespace merrodale
