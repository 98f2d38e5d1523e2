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
    archive.Member("privacyAddress", GAME_PRIVACY_URL);
    archive.Member("termsAddress", GAME_TOS_URL);
    ARCHIVE(archive, mailAddress, backend);

    OrderedMap<std::string, Json> values;
    for (const auto& [key, text] : remote)
        values.Set(key, text);
    archive.Member("remote", values);
    for (const auto& [key, value] : values)
        remote.Set(key, value.IsString() ? value.AsString() : value.Dump());
}

}  // namespace merrodale
