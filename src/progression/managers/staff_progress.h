#pragma once

#include <cstdint>

#include "engine/core/numbers.h"
#include "infrastructure/enums/manager_types.h"

namespace merrodale {

// The factory's managers and the town's administrators are both "staff": people who are hired and levelled with cards,
// and who share their cards and pages.

/// Where one of the staff stands, and what the next level costs.
struct StaffProgress {
    MANAGER_TAG_TYPE tag = MANAGER_TAG_TYPE::RARE;
    int level = 0;  // 0: not hired
    bool isFullLevel = false;
    bool canLevelUp = false;
    std::int64_t summonCards = 0;
    std::int64_t summonCardCost = 0;
    std::int64_t hireCardCost = 0;

    float CardShare() const { return Fraction(static_cast<double>(summonCards), static_cast<double>(summonCardCost)); }
};

/// The cards that a level-up lacks, and their price in diamonds.
struct StaffShortfall {
    StaffShortfall(const StaffProgress& progress, double hireCardBalance);

    MANAGER_TAG_TYPE tag;
    std::int64_t summonCards;
    double hireCards;
    double diamonds;
};

}  // namespace merrodale
