#pragma once

#include <cstdint>
#include <string>

namespace merrodale {

/// The short form in which every balance and price is shown: 999, 1.5K, 2M, ... 250AN, and past the last unit the
/// leading digits and the power of ten, 2.5e120, up to the largest double. A negative number has no unit and is only
/// cut, -1500, until it is as large. Digits are cut, not rounded up, except that anything within half a hundredth of
/// the next unit reads "1000K".
std::string ToShortString(double number);

/// `d` with at most `n` (0 to 2) decimals and no trailing zeros.
std::string CutDecimalWithN(double d, int n);

/// The short form in two pieces, for views that draw the value and the unit apart; past the last unit, the power of
/// ten is the unit.
struct ShortNumber {
    double value = 0;
    std::string unit;
};
ShortNumber ToShort(double number, int n);

/// Cuts `number` to a multiple of 1 / (10 n): to one decimal when n is 1.
double Truncate(double number, int n);

/// A byte count such as "1.5 MB".
std::string ToSizeString(std::int64_t value, int decimalPlaces);

constexpr bool InRange(std::int64_t num, std::int64_t start, std::int64_t end) {
    return start <= num && num < end;
}

}  // namespace merrodale
