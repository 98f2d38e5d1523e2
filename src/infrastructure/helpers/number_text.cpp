/*
 * Shortens numbers for display. ToShortString and ToShort take the same path: ScientificOf claims
 * what lies past the last unit, otherwise UnitOf picks the unit to divide by, and the quotient is
 * cut. They differ in how they cut, so their digits can disagree near a boundary. ToSizeString
 * stands apart, with its own suffixes and steps of 1024.
 */
#include "infrastructure/helpers/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace merrodale {
namespace {

struct Unit {
    double size;
    const char* name;
};

/// The sizes are literals because repeated multiplication drifts past 1e22, and 1e24 must read "1AD".
constexpr std::array<Unit, 18> shortUnits = {{{1e3, "K"},
                                              {1e6, "M"},
                                              {1e9, "B"},
                                              {1e12, "T"},
                                              {1e15, "AA"},
                                              {1e18, "AB"},
                                              {1e21, "AC"},
                                              {1e24, "AD"},
                                              {1e27, "AE"},
                                              {1e30, "AF"},
                                              {1e33, "AG"},
                                              {1e36, "AH"},
                                              {1e39, "AI"},
                                              {1e42, "AJ"},
                                              {1e45, "AK"},
                                              {1e48, "AL"},
                                              {1e51, "AM"},
                                              {1e54, "AN"}}};
// A thousand times the last unit. UnitOf and ScientificOf share this bound, so that a finite
// positive number gets a unit below it and a power of ten from it on.
constexpr double kPastLastUnit = 1e57;

constexpr std::array sizeSuffixes = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

/// Past the last unit, the leading digits as the units show them and the power of ten: "2.5" and "e120". Written with
/// two decimals first, as the units are, so that 9.996e120 reads 1e121. Nothing for a number that has a unit.
std::optional<std::pair<std::string, std::string>> ScientificOf(double number) {
    // Infinity and NaN are left to the ordinary path, where they get no unit. The absolute value
    // lets large negative numbers through.
    if (!std::isfinite(number) || std::abs(number) < kPastLastUnit) return std::nullopt;
    const std::string written = fmt::format("{:.2e}", number);  // such as -9.99e+120
    const auto mark = written.find('e');
    // Skips the plus sign of the exponent, so that -9.99e+120 comes apart as "-9.9" and "e120".
    const std::size_t digits = mark + (written[mark + 1] == '+' ? 2 : 1);
    return std::pair(CutDecimalWithN(std::stod(written.substr(0, mark)), 1), "e" + written.substr(digits));
}

// The sizes ascend, so the last match is the largest: 2500000 passes K and M and keeps M. Negative
// numbers and those below 1000 match none and are divided by 1.
Unit UnitOf(double number) {
    Unit largest{1, ""};
    if (number >= kPastLastUnit) return largest;
    for (const Unit& unit : shortUnits) {
        if (number >= unit.size) largest = unit;
    }
    return largest;
}

}  // namespace

std::string ToShortString(double number) {
    if (const auto scientific = ScientificOf(number)) return scientific->first + scientific->second;
    const Unit unit = UnitOf(number);
    return CutDecimalWithN(number / unit.size, 1) + unit.name;
}

std::string CutDecimalWithN(double d, int n) {
    // Two decimals first, because a double such as 2.3 is stored slightly below its value and a
    // direct cut would show 2.2. The price is that 0.999 becomes "1".
    std::string text = fmt::format("{:.2f}", d);
    const auto point = text.find('.');
    // Infinity and NaN are written without a point and go back as they are.
    if (point == std::string::npos) return text;
    text.resize(std::min(text.size(), point + 1 + static_cast<std::size_t>(n)));
    // The point is still there and stops the erasing, so 100.00 ends as "100" and not "1". With n
    // at 0 the text is already "100." here.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Cuts the quotient without rounding to hundredths first: 999999 with n at 1 gives 999.9 and "K",
// where ToShortString gives "1000K". Past the last unit n has no effect, and the value has one
// decimal at most.
ShortNumber ToShort(double number, int n) {
    if (const auto scientific = ScientificOf(number)) return {std::stod(scientific->first), scientific->second};
    const Unit unit = UnitOf(number);
    return {Truncate(number / unit.size, n), unit.name};
}

// With n at 2 the step is 0.05, so 1.57 becomes 1.55. It cuts towards zero, and n must not be 0,
// which would divide by zero.
double Truncate(double number, int n) {
    return std::trunc(number * n * 10) / (n * 10);
}

std::string ToSizeString(std::int64_t value, int decimalPlaces) {
    if (value <= 0) return "0 Bytes";
    const double scale = std::pow(10.0, decimalPlaces);
    auto size = static_cast<double>(value);
    std::size_t magnitude = 0;
    // Tests the size as it will be shown: with one decimal, 999.96 KB would read "1000.0 KB", so
    // it moves on to "1.0 MB". At such ordinary precisions the largest 64-bit value ends at EB,
    // inside the suffix table.
    while (std::nearbyint(size * scale) >= 1000 * scale) {
        size /= 1024;
        ++magnitude;
    }
    return fmt::format("{:.{}f} {}", size, decimalPlaces, sizeSuffixes.at(magnitude));
}

}  // namespace merrodale
