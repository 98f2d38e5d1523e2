#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/format.h"

namespace merrodale {

class AssetLibrary;

/// Every player-facing sentence, by key, gathered from the files in assets/text. A key may stand in only one of them.
class TextTable {
public:
    explicit TextTable(const AssetLibrary& assets);

    bool Contains(std::string_view key) const { return texts.contains(key); }

    /// The text as it stands. A missing key shows as itself and logs an error; the empty key gives "".
    std::string Translate(std::string_view key) const;

    /// The text with its placeholders filled, as by `Format`.
    template <class... Args>
    std::string Translate(std::string_view key, const Args&... args) const {
        return Format(Translate(key), args...);
    }

private:
    std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace merrodale
