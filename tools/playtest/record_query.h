#pragma once

#include <string>

#include "engine/core/json.h"

namespace merrodale::playtest {

class ScriptLine;

/// The value at KEY/member/...; a step into a list is an index, and `length` gives the size of a list or a map. Fails
/// when there is no such value.
Json Lookup(const Json& records, const std::string& path);

/// KEY/member/... OP VALUE. Numbers and texts are ordered; anything may be equal or unequal.
class Condition {
public:
    /// VALUE is JSON, or else a text.
    explicit Condition(ScriptLine& line);

    bool Holds(const Json& records) const;
    /// "COIN_BALANCE/Amount is 5, expected >= 7"
    std::string Complaint(const Json& records) const;

private:
    std::string path;
    std::string comparison;
    Json wanted;
};

}  // namespace merrodale::playtest
