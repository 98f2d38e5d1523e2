/*
 * Lays JSON out as indented text, and moves text to and from disk with storage errors turned into
 * plain return values. ReadText's empty text for a failed read is what lets the header's templates
 * treat a bad file like a blank one.
 */
#include "infrastructure/helpers/json_tool.h"

#include "engine/storage/durable_file.h"

namespace merrodale::JsonTool {

// Calls itself for the members, one level deeper each time. Scalars and empty containers add no
// lines and fall back to Dump.
std::string DumpIndented(const Json& json, int depth) {
    const auto newLine = [](int level) { return "\n" + std::string(2 * level, ' '); };
    std::string body;
    const auto addLine = [&](const std::string& line) {
        // The comma goes in front of a line, so none trails the last member.
        body += (body.empty() ? "" : ",") + newLine(depth + 1) + line;
    };
    if (json.IsArray()) {
        for (const Json& element : json.AsArray()) {
            addLine(DumpIndented(element, depth + 1));
        }
    } else if (json.IsObject()) {
        for (const auto& [name, member] : json.AsObject()) {
            // The name goes through Json so that quotes and backslashes in it are escaped.
            addLine(Json(name).Dump() + ": " + DumpIndented(member, depth + 1));
        }
    }
    if (body.empty()) return json.Dump();
    return json.IsArray() ? "[" + body + newLine(depth) + "]" : "{" + body + newLine(depth) + "}";
}

std::string ReadText(const std::filesystem::path& path) {
    try {
        return ReadFileIfPresent(path).value_or("");
    } catch (const StorageError&) {
        return {};
    }
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::error_code ignored;  // The write reports a folder that could not be made.
    std::filesystem::create_directories(path.parent_path(), ignored);
    try {
        StagedFile(path, text).Commit();
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

}  // namespace merrodale::JsonTool
