/*
 * Turns the source text of an enumerator list into name and value pairs, counting as the language
 * does, then searches them linearly by either side.
 */
#include "engine/core/named_enum.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace merrodale {

// The type name is kept as a view, so its text must outlive this object; NAMED_ENUM passes a
// literal.
EnumInfo::EnumInfo(std::string_view typeName, std::string_view enumerators) : typeName(typeName) {
    int value = 0;
    for (const std::string_view enumerator : Split(enumerators, ',')) {
        const std::vector<std::string_view> sides = Split(enumerator, '=');
        const std::string_view name = Trim(sides.front());
        // A trailing comma leaves an empty last piece.
        if (name.empty()) continue;
        // An explicit value restarts the count: "A, B = 5, C" gives 0, 5 and 6.
        if (sides.size() > 1) value = std::stoi(std::string(sides.back()));
        entries.push_back({std::string(name == "NULL_" ? "NULL" : name), value++});
    }
}

const EnumInfo::Entry* EnumInfo::Find(int value) const {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found != entries.end() ? &*found : nullptr;
}

const EnumInfo::Entry* EnumInfo::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found != entries.end() ? &*found : nullptr;
}

std::string EnumInfo::NameOf(int value) const {
    const Entry* entry = Find(value);
    return entry != nullptr ? entry->name : std::to_string(value);
}

}  // namespace merrodale
