#pragma once

#include <string>
#include <string_view>

#include "engine/content/asset_library.h"
#include "engine/core/archive.h"

namespace merrodale {

/// Reads assets/tables/NAME.json: a list of rows into a std::vector, or an object into a record. A missing file, a
/// value of the wrong type and a field that no row has all throw, naming the file and the field.
template <class T>
T LoadTable(const AssetLibrary& assets, std::string_view name) {
    const std::string path = "tables/" + std::string(name) + ".json";
    const Json json = assets.ReadJson(path);
    return Within(path, [&] { return FromJson<T>(json, UnknownMembers::Refuse); });
}

}  // namespace merrodale
