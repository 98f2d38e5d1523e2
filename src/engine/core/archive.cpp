/*
 * Carries records to and from JSON by letting each record list its own members to an `Archive`.
 * `Read` and `Write` make an archive for one record and call its visitor, which comes back through
 * `Members` or `Member` to `Transfer`; there the direction is chosen by whether `source` is set.
 * Nested records start an archive of their own through their `JsonForm`. The forms at the end turn
 * single values into JSON and back, and throw a `JsonError` for what they can't accept.
 */
#include "engine/core/archive.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace merrodale {
namespace {

// Indexed by component, so the order must match that of the glm vectors.
constexpr std::string_view kAxes[] = {"x", "y", "z", "w"};

// A list must have exactly `Size` numbers, while an object may leave axes out, and those become 0:
// {"y":2} read as three axes gives (0, 2, 0). Other member names in the object are ignored.
template <int Size>
glm::vec<Size, float> ReadVector(const Json& json) {
    glm::vec<Size, float> vector(0);
    if (json.IsArray()) {
        const auto values = FromJson<std::array<float, Size>>(json);
        for (int axis = 0; axis < Size; ++axis)
            vector[axis] = values[axis];
        return vector;
    }
    // Called for its type check alone; without it, a value that is neither list nor object would
    // not be refused here.
    json.AsObject();
    for (int axis = 0; axis < Size; ++axis) {
        if (const Json* value = json.Find(kAxes[axis])) vector[axis] = value->AsFloat();
    }
    return vector;
}

template <int Size>
Json WriteVector(const glm::vec<Size, float>& vector) {
    Json json;
    for (int axis = 0; axis < Size; ++axis)
        json.Set(kAxes[axis], vector[axis]);
    return json;
}

}  // namespace

void Archive::Read(const Json& json, void* record, Visit visit, UnknownMembers unknown) {
    // Taken before the visit, so that something other than an object is refused while the record
    // is still untouched.
    const Json::Object& members = json.AsObject();
    Archive archive;
    archive.source = &json;
    archive.unknown = unknown;
    visit(record, archive);
    if (unknown == UnknownMembers::Ignore) return;
    // Members are compared by address, not by name, which works because `Transfer` noted pointers
    // into this same `json`. The check has to follow the visit, so the record is already filled
    // when an unknown field throws.
    for (const auto& [name, member] : members) {
        if (std::ranges::count(archive.membersRead, &member) == 0) {
            throw JsonError(fmt::format("\"{}\" is not a known field", name));
        }
    }
}

Json Archive::Write(void* record, Visit visit) {
    // `source` stays null, and that is what makes `IsReading` false and the archive a writing one.
    Archive archive;
    visit(record, archive);
    return std::move(archive.written);
}

void Archive::Require(bool holds, std::string_view problem) const {
    if (IsReading() && !holds) throw JsonError(std::string(problem));
}

void Archive::Transfer(std::string_view names, std::span<const Slot> slots) {
    // Names and slots are matched by position. The names are the stringised macro arguments, as in
    // "key, files", hence the trimming; an argument with a comma inside it would shift the names
    // after it.
    const std::vector<std::string_view> nameList = Split(names, ',');
    for (std::size_t index = 0; index < slots.size(); ++index)
        Transfer(Trim(nameList[index]), slots[index]);
}

void Archive::Transfer(std::string_view name, const Slot& slot) {
    if (!IsReading()) {
        // Members are appended in the order in which the record lists them, which fixes their
        // order in the output.
        written.emplace_back(name, Within(name, [&] { return slot.write(slot.value); }));
    } else if (const Json* member = source->Find(name)) {
        // Noted before the value is read, for the check on unknown fields. A member that is absent
        // skips this branch and keeps its value.
        membersRead.push_back(member);
        Within(name, [&] { slot.read(*member, slot.value, unknown); });
    }
}

int ReadEnumValue(const Json& json, const EnumInfo& info) {
    // Text is looked up as a name and anything else as a number, so the text "3" is not taken for
    // the number 3 here. Map keys get that conversion from `MapKeyAsValue` first.
    const EnumInfo::Entry* entry = json.IsString() ? info.Find(json.AsString()) : info.Find(json.AsInt());
    if (entry == nullptr) throw JsonError(fmt::format("{} is no {}", json.Dump(), info.TypeName()));
    return entry->value;
}

Json MapKeyAsValue(const std::string& key) {
    // "5" and "05" both become the number 5, while a key that is no integer stays text for the
    // enum lookup by name.
    const auto number = ParseInteger(key);
    return number ? Json(*number) : Json(key);
}

void JsonForm<bool>::Read(const Json& json, bool& value, UnknownMembers) {
    value = json.AsBool();
}
Json JsonForm<bool>::Write(const bool& value) {
    return value;
}

void JsonForm<int>::Read(const Json& json, int& value, UnknownMembers) {
    value = json.AsInt();
}
Json JsonForm<int>::Write(const int& value) {
    return value;
}

void JsonForm<std::int64_t>::Read(const Json& json, std::int64_t& value, UnknownMembers) {
    value = json.AsInt64();
}
Json JsonForm<std::int64_t>::Write(const std::int64_t& value) {
    return value;
}

void JsonForm<float>::Read(const Json& json, float& value, UnknownMembers) {
    value = json.AsFloat();
}
Json JsonForm<float>::Write(const float& value) {
    return value;
}

void JsonForm<double>::Read(const Json& json, double& value, UnknownMembers) {
    value = json.AsDouble();
}
Json JsonForm<double>::Write(const double& value) {
    return value;
}

void JsonForm<std::string>::Read(const Json& json, std::string& value, UnknownMembers) {
    value = json.IsNull() ? "" : json.AsString();
}
Json JsonForm<std::string>::Write(const std::string& value) {
    return value;
}

void JsonForm<Json>::Read(const Json& json, Json& value, UnknownMembers) {
    value = json;
}
Json JsonForm<Json>::Write(const Json& value) {
    return value;
}

void JsonForm<Vec2>::Read(const Json& json, Vec2& value, UnknownMembers) {
    value = ReadVector<2>(json);
}
Json JsonForm<Vec2>::Write(const Vec2& value) {
    return WriteVector(value);
}

void JsonForm<Vec3>::Read(const Json& json, Vec3& value, UnknownMembers) {
    value = ReadVector<3>(json);
}
Json JsonForm<Vec3>::Write(const Vec3& value) {
    return WriteVector(value);
}

void JsonForm<Quat>::Read(const Json& json, Quat& value, UnknownMembers) {
    const Vec4 axes = ReadVector<4>(json);
    // The constructor takes w first, whereas the axes are stored as x, y, z, w. A w left out of an
    // object reads as 0, not 1.
    value = Quat(axes.w, axes.x, axes.y, axes.z);
}
Json JsonForm<Quat>::Write(const Quat& value) {
    return WriteVector(Vec4(value.x, value.y, value.z, value.w));
}

void JsonForm<Color>::Read(const Json& json, Color& value, UnknownMembers) {
    const auto color = Color::Parse(json.AsString());
    if (!color) throw JsonError(fmt::format("expected a colour such as \"#87CF4D\", found {}", json.Dump()));
    value = *color;
}
Json JsonForm<Color>::Write(const Color& value) {
    // Clamping keeps each channel to two digits: 2.0 would otherwise give 510, which prints as 1FE
    // and shifts the rest.
    const auto byte = [](float channel) { return RoundToInt(std::clamp(channel, 0.0f, 1.0f) * 255); };
    // Alpha is written even when opaque, so pure red becomes "#FF0000FF".
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

void JsonForm<LocalTime>::Read(const Json& json, LocalTime& value, UnknownMembers) {
    const auto time = LocalTime::Parse(json.AsString());
    if (!time) throw JsonError(fmt::format("expected a date and time, found {}", json.Dump()));
    value = *time;
}
Json JsonForm<LocalTime>::Write(const LocalTime& value) {
    return value.ToString();
}

}  // namespace merrodale
