/*
 * Gathers the key and text pairs of all text files into one map when constructed, and answers
 * lookups from it afterwards. A bad file or a repeated key therefore fails the construction, not a
 * later lookup.
 */
#include "engine/content/text_table.h"

#include "engine/content/asset_library.h"
#include "engine/core/log.h"

namespace merrodale {

TextTable::TextTable(const AssetLibrary& assets) {
    for (const std::string& path : assets.List("text", ".json")) {
        const Json file = assets.ReadJson(path);
        Within(path, [&] {
            for (const auto& entry : file.AsObject()) {
                Within(entry.first, [&] {
                    // `emplace` leaves an existing entry alone and returns false, which is how a
                    // repeated key shows.
                    const bool isNew = texts.emplace(entry.first, entry.second.AsString()).second;
                    if (!isNew) throw JsonError("another file already has this key");
                });
            }
        });
    }
}

std::string TextTable::Translate(std::string_view key) const {
    const auto found = texts.find(key);
    if (found != texts.end()) return found->second;
    if (!key.empty()) LogError("Missing text \"{}\"", key);
    return std::string(key);
}

}  // namespace merrodale
