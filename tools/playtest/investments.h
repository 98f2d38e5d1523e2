#pragma once

#include <string>
#include <vector>

namespace merrodale {
class Rules;
}

namespace merrodale::playtest {

/// Something that coins can buy for the factory, and what the greedy player expects of it.
struct Investment {
    /// The control that opens its page from the menu, the page's tab if it has tabs, and its button.
    std::string entry;
    std::string tab;
    std::string button;
    double price = 0;
    /// The seconds in which it earns its price back.
    double payback = 0;
};

/// Everything that is on sale on the current map, whether or not the coins are there yet.
std::vector<Investment> ListInvestments(Rules& rules);

}  // namespace merrodale::playtest
