#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/archive.h"

/// JSON for texts that come from or go to the outside, where bad input is an ordinary case. Nothing here throws.
namespace merrodale::JsonTool {

/// Nothing for a blank or unreadable text, or one of another shape. With `Json` for `T`, any shape will do.
template <class T>
std::optional<T> JsonToObject(std::string_view text) {
    try {
        return FromJson<T>(Json::Parse(text));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string DumpIndented(const Json& json, int depth = 0);

/// Indented; "" for something that cannot be written.
template <class T>
std::string ObjectToJson(const T& object) {
    try {
        const Json json = ToJson(object);
        return json.IsNull() ? std::string() : DumpIndented(json);
    } catch (const JsonError&) {
        return {};
    }
}

/// Empty for a file that is missing or cannot be read.
std::string ReadText(const std::filesystem::path& path);
bool WriteText(const std::filesystem::path& path, const std::string& text);

template <class T>
std::optional<T> JsonFileToObject(const std::filesystem::path& path) {
    return JsonToObject<T>(ReadText(path));
}

/// Replaces the file whole, making its folder if need be. False when it could not.
template <class T>
bool ObjectToJsonFile(const T& object, const std::filesystem::path& path) {
    const std::string text = ObjectToJson(object);
    return !text.empty() && WriteText(path, text);
}

}  // namespace merrodale::JsonTool
