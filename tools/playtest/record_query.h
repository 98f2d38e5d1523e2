#pragma once

#include <string>

#include "engine/core/json.h"

namespace merrodale::playtest {

class ScriptLine;

/// The value at KEY/member/...; a step into a list is an index, and `length` gives the size of a list or a map. Fails
/// when there is no such value.
Json Lookup(const Json& records, const std::string& path);
/// The same, or null where there is no such value.
const Json* FindRecord(const Json& records, std::string_view path);
/// Merges `extra` into `records`, object by object; anything else replaces.
void MergeRecords(Json& records, const Json& extra);
/// Adds each value under `path` to `out`, by its path; a list also gives its `length`.
void FlattenRecords(const Json& value, const std::string& path, Json::Object& out);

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
