/*
 * Builds URLs and form bodies as plain text; FormEncode puts each name and value through
 * PercentEncode, so the only bare '&' and '=' are its own separators.
 */
#include "engine/net/url.h"

#include <fmt/format.h>

namespace merrodale {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            // Where char is signed, a byte such as 0xC3 would print as a negative number without
            // the cast; with it, the result is "%C3".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string FormEncode(const NameValues& parameters) {
    std::string encoded;
    for (const auto& [name, value] : parameters) {
        // Even a pair of empty strings leaves an '=', so this is false only before the first pair.
        if (!encoded.empty()) encoded += '&';
        encoded += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return encoded;
}

std::string JoinUrl(std::string_view base, std::string_view path) {
    // One slash at most goes from each side; an empty path still leaves a trailing slash.
    if (base.ends_with('/')) base.remove_suffix(1);
    if (path.starts_with('/')) path.remove_prefix(1);
    return fmt::format("{}/{}", base, path);
}

}  // namespace merrodale
