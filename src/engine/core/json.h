#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace merrodale {

/// Bad JSON, or JSON of the wrong shape. Readers add to its path on the way out, so the message names the file and the
/// field: "tables/Shop.json/3/Price: expected a number, found a text".
class JsonError : public std::exception {
public:
    explicit JsonError(std::string problem) : message(std::move(problem)) {}

    void PrependPath(std::string_view step);
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
    bool hasPath = false;
};

/// Runs `read`, naming `step` in any JsonError that comes out of it.
template <class Read>
decltype(auto) Within(std::string_view step, Read&& read) {
    try {
        return read();
    } catch (JsonError& error) {
        error.PrependPath(step);
        throw;
    }
}

/// A JSON value. Objects keep the order of their members, and 64-bit integers and doubles survive a round trip
/// exactly. Asking a value for the wrong type throws JsonError. Build objects and arrays by their type's name:
/// `Json::Object{{"Amount", 5}}`, `Json::Array{1, 2}`.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    Json(std::int64_t value);
    /// Keeps the float's own short decimal form: 0.1f is written 0.1.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);

    // Out of line, like the constructors, to spare every user the variant's code.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// Allows comments. Throws JsonError for bad syntax, for a name that comes twice in one object, and for nesting too
    /// deep to be ours.
    static Json Parse(std::string_view text);
    /// Compact, and always valid: bad UTF-8 is replaced, an infinity becomes the largest double and NaN 0.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    /// The integer readers take 5.0 and 5e3, but no fraction and nothing out of range.
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// Null when there is no such member, or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& At(std::string_view key) const;
    /// Adds or replaces a member; a null value becomes an object first.
    Json& Set(std::string_view key, Json member);
    bool Erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Expect(std::string_view wanted) const;
    void DumpTo(std::string& out) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace merrodale
