#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace merrodale {

/// Names with their values, in order; a name may repeat.
using NameValues = std::vector<std::pair<std::string, std::string>>;

/// Escapes every byte but letters, digits and "-._~", so the result is one path segment or one query value.
std::string PercentEncode(std::string_view text);
/// "a=1&b=2", for a query string or a form body.
std::string FormEncode(const NameValues& parameters);
/// Joins with exactly one slash, whichever side brings its own.
std::string JoinUrl(std::string_view base, std::string_view path);

}  // namespace merrodale
