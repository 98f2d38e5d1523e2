#pragma once

#include <optional>
#include <string_view>

#include "engine/core/archive.h"

namespace merrodale {

/// Removes every member that is null, at any depth.
void DropNulls(Json& json);

/// A record from the backend or the host, which both write null for whatever they have no value for: such a member
/// keeps its default. Nothing for a blank or unreadable text, or one of another shape.
template <class Record>
std::optional<Record> ReadOutsideJson(std::string_view text) {
    try {
        Json json = Json::Parse(text);
        DropNulls(json);
        return FromJson<Record>(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace merrodale
