#pragma once

// A record lists its members once, and is then read from and written to JSON by name:
//
//     void Serialize(Archive& archive) { ARCHIVE(archive, Amount, MaxAmount); }
//
// - Reading fills an existing record: a missing member keeps its value, and a list or map is replaced whole.
// - A member may be a number, bool, string, NAMED_ENUM, Vec2, Vec3, Quat, Color, LocalTime, Json, another record, or a
//   std::vector, std::array, OrderedMap, std::optional or std::shared_ptr of those.
// - An enumeration is written as its number (a decimal string as a map's key), and read from its number or name.
// - Anything of the wrong type or outside its range throws a JsonError that names the field. So may `Serialize`, by
//   `archive.Require`.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/core/ordered_map.h"

namespace merrodale {

/// A save may hold members that this version does not know; in an asset, one is a typing mistake.
enum class UnknownMembers { Ignore, Refuse };

/// Specialise this to give another type a JSON form.
template <class T>
struct JsonForm;

template <class T>
void ReadJson(const Json& json, T& value, UnknownMembers unknown = UnknownMembers::Ignore) {
    JsonForm<T>::Read(json, value, unknown);
}

template <class T>
T FromJson(const Json& json, UnknownMembers unknown = UnknownMembers::Ignore) {
    T value{};
    ReadJson(json, value, unknown);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    return JsonForm<T>::Write(value);
}

#define ARCHIVE(archive, ...) (archive).Members(#__VA_ARGS__, __VA_ARGS__)

/// One pass over one record's members, either reading them or writing them.
class Archive {
public:
    using Visit = void (*)(void* record, Archive& archive);
    static void Read(const Json& json, void* record, Visit visit, UnknownMembers unknown);
    static Json Write(void* record, Visit visit);

    bool IsReading() const { return source != nullptr; }

    /// One member under a name of its own.
    template <class T>
    void Member(std::string_view name, T& value) {
        Transfer(name, SlotFor(value));
    }

    /// What `ARCHIVE` calls: the members, and their names separated by commas.
    template <class... T>
    void Members(std::string_view names, T&... values) {
        const Slot slots[] = {SlotFor(values)...};
        Transfer(names, slots);
    }

    /// A map that always has the same keys. The saved entries are read into those already there, so one that is missing
    /// or partial keeps its own defaults.
    template <class Key, class Value>
    void FixedMap(std::string_view name, OrderedMap<Key, Value>& map) {
        if (!IsReading()) return Member(name, map);
        OrderedMap<Key, Json> saved;
        Member(name, saved);
        for (const auto& entry : saved) {
            const std::string path = std::string(name) + "/" + ToJson(entry.first).Dump();
            Within(path, [&] { ReadJson(entry.second, map.At(entry.first), unknown); });
        }
    }

    /// When reading, refuses the record unless `holds`.
    void Require(bool holds, std::string_view problem) const;

private:
    struct Slot {
        void* value;
        void (*read)(const Json& json, void* value, UnknownMembers unknown);
        Json (*write)(const void* value);
    };

    template <class T>
    static Slot SlotFor(T& value) {
        return {&value,
                [](const Json& json, void* slot, UnknownMembers unknown) {
                    ReadJson(json, *static_cast<T*>(slot), unknown);
                },
                [](const void* slot) { return ToJson(*static_cast<const T*>(slot)); }};
    }

    void Transfer(std::string_view names, std::span<const Slot> slots);
    void Transfer(std::string_view name, const Slot& slot);

    const Json* source = nullptr;
    UnknownMembers unknown = UnknownMembers::Ignore;
    std::vector<const Json*> membersRead;
    Json::Object written;
};

template <class T>
requires requires(T& record, Archive& archive) {
    record.Serialize(archive);
}
struct JsonForm<T> {
    static void Visit(void* record, Archive& archive) { static_cast<T*>(record)->Serialize(archive); }
    static void Read(const Json& json, T& value, UnknownMembers unknown) {
        Archive::Read(json, &value, Visit, unknown);
    }
    static Json Write(const T& value) { return Archive::Write(const_cast<T*>(&value), Visit); }
};

#define DECLARE_JSON_FORM(Type)                                                  \
    template <>                                                                  \
    struct JsonForm<Type> {                                                      \
        static void Read(const Json& json, Type& value, UnknownMembers unknown); \
        static Json Write(const Type& value);                                    \
    }

DECLARE_JSON_FORM(bool);
DECLARE_JSON_FORM(int);
DECLARE_JSON_FORM(std::int64_t);
DECLARE_JSON_FORM(float);
DECLARE_JSON_FORM(double);
DECLARE_JSON_FORM(std::string);  // Null reads as empty.
DECLARE_JSON_FORM(Json);
DECLARE_JSON_FORM(Vec2);  // Vectors are written {"x":…,"y":…}, and read from that or from a list.
DECLARE_JSON_FORM(Vec3);
DECLARE_JSON_FORM(Quat);
DECLARE_JSON_FORM(Color);
DECLARE_JSON_FORM(LocalTime);

int ReadEnumValue(const Json& json, const EnumInfo& info);
/// A map key as the value that it spells: a number when it is one, otherwise the text.
Json MapKeyAsValue(const std::string& key);

template <NamedEnum E>
struct JsonForm<E> {
    static void Read(const Json& json, E& value, UnknownMembers) {
        value = static_cast<E>(ReadEnumValue(json, DescribeEnum(value)));
    }
    static Json Write(E value) { return ToInt(value); }
};

template <class T>
struct JsonForm<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, UnknownMembers unknown) {
        list.clear();
        for (const Json& element : json.AsArray()) {
            Within(std::to_string(list.size()), [&] { list.push_back(FromJson<T>(element, unknown)); });
        }
    }
    static Json Write(const std::vector<T>& list) {
        Json::Array elements;
        for (const T& element : list)
            elements.push_back(ToJson(element));
        return elements;
    }
};

template <class T, std::size_t Size>
struct JsonForm<std::array<T, Size>> {
    static void Read(const Json& json, std::array<T, Size>& list, UnknownMembers unknown) {
        auto elements = FromJson<std::vector<T>>(json, unknown);
        if (elements.size() != Size) throw JsonError("expected a list of " + std::to_string(Size));
        std::move(elements.begin(), elements.end(), list.begin());
    }
    static Json Write(const std::array<T, Size>& list) { return ToJson(std::vector<T>(list.begin(), list.end())); }
};

template <class Key, class Value>
struct JsonForm<OrderedMap<Key, Value>> {
    static constexpr bool kHasTextKeys = std::is_same_v<Key, std::string>;

    static void Read(const Json& json, OrderedMap<Key, Value>& map, UnknownMembers unknown) {
        std::vector<std::pair<Key, Value>> entries;
        entries.reserve(json.AsObject().size());
        for (const auto& member : json.AsObject()) {
            Within(member.first, [&] {
                const auto key = FromJson<Key>(kHasTextKeys ? Json(member.first) : MapKeyAsValue(member.first));
                entries.emplace_back(key, FromJson<Value>(member.second, unknown));
            });
        }
        // JSON refuses a repeated name, but "5" and "05" are two spellings of one number.
        if (const auto* repeated = FindRepeatedKey(entries)) {
            throw JsonError(ToJson(repeated->first).Dump() + " comes twice");
        }
        map = OrderedMap<Key, Value>(std::move(entries));
    }
    static Json Write(const OrderedMap<Key, Value>& map) {
        Json::Object members;
        for (const auto& [key, value] : map) {
            const Json name = ToJson(key);
            members.emplace_back(kHasTextKeys ? name.AsString() : name.Dump(), ToJson(value));
        }
        return members;
    }
};

/// Null is an absent value.
template <class T>
struct JsonForm<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, UnknownMembers unknown) {
        value = json.IsNull() ? std::nullopt : std::optional(FromJson<T>(json, unknown));
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

/// An entry that several parts of the game share. It is read into the object that the pointer already holds, if any.
/// Null in the file is damage; for a pointer that may be empty, archive a `Nullable`.
template <class T>
struct JsonForm<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& pointer, UnknownMembers unknown) {
        if (!pointer) pointer = std::make_shared<T>();
        ReadJson(json, *pointer, unknown);
    }
    static Json Write(const std::shared_ptr<T>& pointer) {
        if (!pointer) throw JsonError("an entry that must exist is missing");
        return ToJson(*pointer);
    }
};

/// A shared pointer that is saved as null while it is empty.
template <class T>
struct Nullable : std::shared_ptr<T> {
    using std::shared_ptr<T>::shared_ptr;
    Nullable(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}
};

template <class T>
struct JsonForm<Nullable<T>> {
    static void Read(const Json& json, Nullable<T>& pointer, UnknownMembers unknown) {
        pointer = json.IsNull() ? nullptr : FromJson<std::shared_ptr<T>>(json, unknown);
    }
    static Json Write(const Nullable<T>& pointer) { return pointer ? ToJson(*pointer) : Json(); }
};

}  // namespace merrodale
