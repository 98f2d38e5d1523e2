/*
 * Stores a JSON value in one variant, reads it back with type checks and writes it as text. The
 * typed readers end in Expect, whose JsonError names what was wanted and what was found. Objects
 * are plain lists of members, so Find, and with it At and Set, searches from the front. Dump walks
 * the tree recursively, while parsing and the quoting of strings go to the functions of
 * json_text.h.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/json_text.h"

namespace merrodale {
namespace {

// Goes through the shortest text that identifies the float: 0.1f becomes the double 0.1, where a
// cast would give 0.10000000149011612.
double WidenByDigits(float value) {
    if (!std::isfinite(value)) return value;
    const std::string digits = fmt::format("{}", value);
    double widened = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    return widened;
}

double Finite(double value) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    // NaN needs its own test, because its comparisons are all false and clamp would hand it back.
    return std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
}

}  // namespace

void JsonError::PrependPath(std::string_view step) {
    // Steps come from the innermost outwards: "Price" makes "Price: expected a number", then "3"
    // makes "3/Price: expected a number". Only the first is set off by a colon.
    message = fmt::format("{}{}{}", step, hasPath ? "/" : ": ", message);
    hasPath = true;
}

// The variant's first alternative is nullptr_t, so a new value is null.
Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value(value) {}
Json::Json(std::int64_t value) : value(value) {}
Json::Json(float value) : value(WidenByDigits(value)) {}
Json::Json(double value) : value(value) {}
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(std::string_view value) : value(std::string(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Object value) : value(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) {
    // The copy is complete before the old value goes, so `other` may be a member of this value,
    // and a copy that throws changes nothing.
    return *this = Json(other);
}
Json::~Json() = default;

Json& Json::operator=(Json&& other) noexcept {
    // Taken out first, because `other` may be one of this value's own members.
    auto taken = std::move(other.value);
    value = std::move(taken);
    return *this;
}

Json Json::Parse(std::string_view text) {
    return ParseJsonText(text);
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Json::DumpTo(std::string& out) const {
    if (IsNull()) {
        out += "null";
    } else if (IsBool()) {
        out += AsBool() ? "true" : "false";
    } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        fmt::format_to(std::back_inserter(out), "{}", *integer);
    } else if (IsNumber()) {
        fmt::format_to(std::back_inserter(out), "{}", Finite(AsDouble()));
    } else if (IsString()) {
        AppendJsonString(out, AsString());
    } else if (IsArray()) {
        out += '[';
        for (const Json& element : AsArray()) {
            // Told by address, so that a later element equal to the first still gets its comma. An
            // empty list never gets to front().
            if (&element != &AsArray().front()) out += ',';
            element.DumpTo(out);
        }
        out += ']';
    } else {
        out += '{';
        for (const auto& member : AsObject()) {
            if (&member != &AsObject().front()) out += ',';
            AppendJsonString(out, member.first);
            out += ':';
            member.second.DumpTo(out);
        }
        out += '}';
    }
}

bool Json::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(value);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(value);
}
bool Json::IsNumber() const {
    return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(value);
}
bool Json::IsArray() const {
    return std::holds_alternative<Array>(value);
}
bool Json::IsObject() const {
    return std::holds_alternative<Object>(value);
}

template <class T>
const T& Json::Expect(std::string_view wanted) const {
    // Indexed by the variant's alternative, so it must keep their order and number; int64 and
    // double are both "a number".
    constexpr std::string_view kKinds[] = {"null",   "true or false", "a number", "a number",
                                           "a text", "a list",        "an object"};
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JsonError(fmt::format("expected {}, found {}", wanted, kKinds[value.index()]));
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

int Json::AsInt() const {
    // Takes whole doubles by way of AsInt64, then checks the narrower range.
    const std::int64_t wide = AsInt64();
    if (!std::in_range<int>(wide)) throw JsonError(fmt::format("{} is out of range", wide));
    return static_cast<int>(wide);
}

std::int64_t Json::AsInt64() const {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
    const double number = Expect<double>("a whole number");
    // NaN is refused here too, since it differs from itself; an infinity gets through to the next
    // test.
    if (number != std::trunc(number)) throw JsonError(fmt::format("expected a whole number, found {}", number));
    // 2^63 is one more than the largest int64, and casting a double outside the range is
    // undefined.
    if (std::abs(number) >= 0x1.0p63) throw JsonError(fmt::format("{} is out of range", number));
    return static_cast<std::int64_t>(number);
}

float Json::AsFloat() const {
    const auto narrowed = static_cast<float>(AsDouble());
    // 1e300 becomes infinite as a float, and is refused rather than passed on. NaN goes through.
    if (std::isinf(narrowed)) throw JsonError(fmt::format("{} is out of range", AsDouble()));
    return narrowed;
}

double Json::AsDouble() const {
    // Above 2^53 an integer may be rounded to the nearest double.
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return static_cast<double>(*integer);
    return Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}
const Json::Array& Json::AsArray() const {
    return Expect<Array>("a list");
}
Json::Array& Json::AsArray() {
    // The cast is sound because this object is not const. Without as_const the method would call
    // itself for ever.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}
const Json::Object& Json::AsObject() const {
    return Expect<Object>("an object");
}
Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

// The pointer leads into the member list, so adding or erasing members of this object may leave it
// dangling.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, member] : AsObject()) {
        if (name == key) return &member;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const {
    // Called for its throw alone: Find returns null for a value that is no object, which would
    // then be reported as a missing member.
    AsObject();
    const Json* member = Find(key);
    if (member == nullptr) throw JsonError(fmt::format("\"{}\" is missing", key));
    return *member;
}

Json& Json::Set(std::string_view key, Json member) {
    if (IsNull()) value = Object();
    // A replaced member keeps its place in the order; a new one goes to the end. On a list, text,
    // number or bool, Find gives null and AsObject below throws.
    if (Json* existing = Find(key)) return *existing = std::move(member);
    return AsObject().emplace_back(key, std::move(member)).second;
}

bool Json::Erase(std::string_view key) {
    // Throws for a value that is no object, null included, unlike Set.
    return std::erase_if(AsObject(), [key](const auto& member) { return member.first == key; }) > 0;
}

bool Json::operator==(const Json& other) const {
    // The variant calls different alternatives unequal, so 5 and 5.0 are compared as doubles.
    // Below, objects are equal only with their members in the same order.
    if (IsNumber() && other.IsNumber() && value.index() != other.value.index()) return AsDouble() == other.AsDouble();
    return value == other.value;
}

}  // namespace merrodale
