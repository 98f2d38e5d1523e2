#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace merrodale {

/// The names and values of one enumeration, read from the text of its own declaration.
class EnumInfo {
public:
    struct Entry {
        std::string name;
        int value;
    };

    EnumInfo(std::string_view typeName, std::string_view enumerators);

    std::string_view TypeName() const { return typeName; }
    const std::vector<Entry>& Entries() const { return entries; }
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name) const;
    /// The name, or the number for a value that has none.
    std::string NameOf(int value) const;

private:
    std::string_view typeName;
    std::vector<Entry> entries;
};

/// Declares `enum class Name` so that its names are said once and can be printed, parsed and listed. Use it at
/// namespace scope. An explicit value is a decimal literal. The enumerator `NULL_` has the name "NULL".
#define NAMED_ENUM(Name, ...)                                         \
    enum class Name : int { __VA_ARGS__ };                            \
    inline const ::merrodale::EnumInfo& DescribeEnum(Name) {          \
        static const ::merrodale::EnumInfo info(#Name, #__VA_ARGS__); \
        return info;                                                  \
    }                                                                 \
    static_assert(true)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    DescribeEnum(value);
};

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

template <NamedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(ToInt(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const EnumInfo::Entry* entry = DescribeEnum(E{}).Find(name);
    return entry != nullptr ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

/// Every value, in the order of declaration.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> all;
        for (const EnumInfo::Entry& entry : DescribeEnum(E{}).Entries())
            all.push_back(static_cast<E>(entry.value));
        return all;
    }();
    return values;
}

}  // namespace merrodale
