#pragma once

// The pages that grant or promise something, as rows of a table of tests.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "stress/promise_trial.h"

namespace merrodale::stress {

inline void PrintTo(const Grant& grant, std::ostream* out) {
    *out << grant.name;
}

/// The row's name as a test's: "a shop box" becomes "AShopBox".
inline std::string RowName(const testing::TestParamInfo<Grant>& row) {
    std::string name;
    bool upper = true;
    for (const char letter : std::string(row.param.name)) {
        if (!std::isalnum(static_cast<unsigned char>(letter))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        upper = false;
    }
    return name;
}

}  // namespace merrodale::stress
