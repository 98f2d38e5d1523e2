/*
 * Reads the settings file strictly into a record, with one Serialize describing the JSON in both
 * directions.
 */
#include "infrastructure/config/app_settings.h"

#include "engine/core/archive.h"
#include "engine/storage/durable_file.h"

namespace merrodale {

AppSettings AppSettings::Load(const std::filesystem::path& dataFolder) {
    const std::optional<std::string> text = ReadFileIfPresent(dataFolder / kFileName);
    if (!text) return {};
    return Within(kFileName, [&] { return FromJson<AppSettings>(Json::Parse(*text), UnknownMembers::Refuse); });
}

void AppSettings::Serialize(Archive& archive) {
    ARCHIVE(archive, webhookAddress, contentAddress);
    // The names in the file differ from the fields here, so renaming a field must leave these
    // strings alone.
    archive.Member("privacyAddress", GAME_PRIVACY_URL);
    archive.Member("termsAddress", GAME_TOS_URL);
    ARCHIVE(archive, mailAddress, backend);

    // Built whole rather than key by key, which would cost the square of a long list's length.
    std::vector<std::pair<std::string, Json>> written;
    // The current entries go to the archive as JSON values, and whatever it leaves in the map is
    // copied back.
    for (const auto& [key, text] : remote)
        written.emplace_back(key, text);
    OrderedMap<std::string, Json> values(std::move(written));
    archive.Member("remote", values);
    std::vector<std::pair<std::string, std::string>> read;
    // A JSON number 5 becomes the text 5, while a string is taken without its quotes.
    for (const auto& [key, value] : values)
        read.emplace_back(key, value.IsString() ? value.AsString() : value.Dump());
    remote = OrderedMap<std::string, std::string>(std::move(read));
}

}  // namespace merrodale
