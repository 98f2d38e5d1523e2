#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/named_enum.h"

namespace merrodale {

/// One value for a text's placeholder. An enumeration prints its name, and a bool "True" or "False".
class FormatArg {
public:
    template <std::integral Integer>
    FormatArg(Integer number) : FormatArg(static_cast<std::int64_t>(number)) {}
    template <NamedEnum E>
    FormatArg(E enumerator) : FormatArg(EnumName(enumerator)) {}
    FormatArg(bool flag);
    FormatArg(std::int64_t number);
    FormatArg(float number);
    FormatArg(double number);
    FormatArg(const char* text);
    FormatArg(std::string_view text);
    FormatArg(std::string text);
    ~FormatArg();

    /// With no style, a double prints up to 15 digits and a float up to 7, without trailing zeros. The styles are
    /// digit patterns ("00", "0.0", "0.##") and a letter with a count of decimals: "f1" plain, "n1" with thousands
    /// separators, "p0" as a percentage, "d2" padded with zeros. Halves round away from zero.
    std::string ToString(std::string_view style = {}) const;

private:
    std::variant<std::int64_t, float, double, std::string> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

/// Fills the placeholders of a player-facing text: `Format("{0} of {1:00}", 1, 2)` is "1 of 02". A placeholder with no
/// argument is left as it stands and logged as an error.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}

/// `NumberText(0.15, "p0")` is "15%".
inline std::string NumberText(const FormatArg& number, std::string_view style = {}) {
    return number.ToString(style);
}

}  // namespace merrodale
