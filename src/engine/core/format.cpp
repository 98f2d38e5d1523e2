/*
 * Fills a pattern's numbered placeholders and prints the numbers in them by style. FormatList cuts
 * the pattern at its braces and gives the part after the colon to FormatArg::ToString. A number
 * with a style then becomes a Decimal, and Styled lays out the digits that ScaledDigits has
 * rounded. Rounding works on decimal text, not on binary fractions, and nothing is kept between
 * calls.
 */
#include "engine/core/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace merrodale {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

/// A number as decimal digits, so that rounding sees 2.675 as it was written and not as the double just below it.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    // 0.05 has -1, as a zero follows its point before the first digit; 1e20 has 21, more than the
    // 15 digits held.
    int wholeDigits = 0;  // How many of them stand before the point; may lie outside the string either way.
};

struct NumberStyle {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
    bool isPercent = false;
};

Decimal DecimalOf(std::int64_t number) {
    // The sign is cut from the text instead of negating the number, because the lowest int64 has
    // no positive counterpart.
    std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    const int length = static_cast<int>(digits.size());
    return {number < 0, std::move(digits), length};
}

Decimal DecimalOf(double number, int significantDigits) {
    // Needs a finite number, as an infinity has no exponent to find. One digit stands before the
    // point, hence one less after it: 2.675 gives "2.67500000000000e+00".
    const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
    const std::size_t exponentAt = scientific.find('e');
    return {number < 0, ReplaceAll(scientific.substr(0, exponentAt), ".", ""),
            std::stoi(scientific.substr(exponentAt + 1)) + 1};
}

// The text must not be empty; ToString answers an empty style itself.
NumberStyle ParseStyle(std::string_view text) {
    NumberStyle style;
    const int letter = std::tolower(static_cast<unsigned char>(text.front()));
    const auto count = ParseInteger(text.substr(1));
    if (letter == 'd') {
        style.minWholeDigits = static_cast<int>(count.value_or(1));
    } else if (letter == 'f' || letter == 'n' || letter == 'p') {
        style.minDecimals = style.maxDecimals = static_cast<int>(count.value_or(2));
        style.isGrouped = letter != 'f';
        style.isPercent = letter == 'p';
    } else {
        // A digit pattern: '0' is a digit always shown, '#' a decimal shown only when needed.
        // "0.0#" gives at least one decimal and at most two.
        const std::vector<std::string_view> sides = Split(text, '.');
        const std::string_view decimals = sides.size() > 1 ? sides[1] : "";
        style.minWholeDigits = static_cast<int>(std::ranges::count(sides[0], '0'));
        style.minDecimals = static_cast<int>(std::ranges::count(decimals, '0'));
        style.maxDecimals = style.minDecimals + static_cast<int>(std::ranges::count(decimals, '#'));
        style.isGrouped = sides[0].find(',') != std::string_view::npos;
        style.isPercent = text.ends_with('%');
    }
    return style;
}

/// The number times ten to the `decimals`, rounded to a whole number, without leading zeros.
std::string ScaledDigits(const Decimal& number, int decimals) {
    const int kept = number.wholeDigits + decimals;
    // The scaled number is below 0.1 here, so it rounds to zero, which is the empty string.
    if (kept < 0) return "";
    std::string digits = "0" + number.digits;
    // Keeps one digit past the last wanted, to round by. For 2.675 at two decimals "02675" loses
    // its 5 and carries into "0268". The leading zero takes the last carry, as when "099" becomes
    // "100", so the loop cannot run off the front.
    digits.resize(kept + 2, '0');
    bool carries = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carries; ++digit) {
        carries = *digit == '9';
        *digit = carries ? '0' : static_cast<char>(*digit + 1);
    }
    return digits.erase(0, digits.find_first_not_of('0'));
}

std::string Styled(Decimal number, const NumberStyle& style) {
    // Moving the point multiplies by 100 without any binary error.
    if (style.isPercent) number.wholeDigits += 2;
    std::string digits = ScaledDigits(number, style.maxDecimals);
    // What rounds to zero loses its minus: -0.04 as "f1" is "0.0".
    const bool showsSign = number.isNegative && !digits.empty();
    const std::size_t shortest = style.minWholeDigits + style.maxDecimals;
    // Gives small numbers their zeros back: 0.05 as "f2" has the digits "5", padded to "005" and
    // split into "0.05".
    if (digits.size() < shortest) digits.insert(0, shortest - digits.size(), '0');

    std::string whole = digits.substr(0, digits.size() - style.maxDecimals);
    std::string decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > style.minDecimals && decimals.back() == '0')
        decimals.pop_back();
    // Goes from the right, so that a comma put in does not shift the places still to come:
    // 1234567, 1234,567, 1,234,567. The signed size lets short numbers end the loop at once.
    for (auto at = std::ssize(whole) - 3; style.isGrouped && at > 0; at -= 3)
        whole.insert(at, ",");
    return fmt::format("{}{}{}{}{}", showsSign ? "-" : "", whole, decimals.empty() ? "" : ".", decimals,
                       style.isPercent ? "%" : "");
}

}  // namespace

FormatArg::FormatArg(bool flag) : FormatArg(flag ? "True" : "False") {}
FormatArg::FormatArg(std::int64_t number) : value(number) {}
FormatArg::FormatArg(float number) : value(number) {}
FormatArg::FormatArg(double number) : value(number) {}
FormatArg::FormatArg(const char* text) : value(std::string(text)) {}
FormatArg::FormatArg(std::string_view text) : value(std::string(text)) {}
FormatArg::FormatArg(std::string text) : value(std::move(text)) {}
FormatArg::~FormatArg() = default;

std::string FormatArg::ToString(std::string_view style) const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // Integers keep out of double, which would lose digits of the long ones.
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return style.empty() ? std::to_string(*integer) : Styled(DecimalOf(*integer), ParseStyle(style));
    }
    const bool isFloat = std::holds_alternative<float>(value);
    const double number = isFloat ? std::get<float>(value) : std::get<double>(value);
    // A float widened to double shows its binary error at 15 digits: 0.1f would print
    // 0.100000001490116.
    const int digits = isFloat ? kFloatDigits : kDoubleDigits;
    // Infinities and NaN come here whatever the style. Zero is answered apart, so that negative
    // zero prints no minus.
    if (style.empty() || !std::isfinite(number)) return number == 0 ? "0" : fmt::format("{:.{}G}", number, digits);
    return Styled(DecimalOf(number, digits), ParseStyle(style));
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string text;
    std::string_view rest = pattern;
    while (true) {
        const std::size_t open = rest.find('{');
        // With no '{' this search starts at npos and finds nothing either, so one test ends the
        // loop for both.
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) return text.append(rest);

        const std::string_view placeholder = rest.substr(open + 1, close - open - 1);
        const std::size_t colon = placeholder.find(':');
        const auto index = ParseInteger(placeholder.substr(0, colon));
        if (index && *index >= 0 && *index < std::ssize(args)) {
            const std::string_view style = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
            text.append(rest.substr(0, open)).append(args.begin()[*index].ToString(style));
        } else {
            // Only a number without an argument is logged; a placeholder that holds no number,
            // such as "{name}", is copied silently.
            if (index) LogError("The text \"{}\" has no argument {}", pattern, *index);
            text.append(rest.substr(0, close + 1));
        }
        // Goes on behind the placeholder in the pattern, so braces inside an argument's text are
        // never expanded.
        rest.remove_prefix(close + 1);
    }
}

}  // namespace merrodale
