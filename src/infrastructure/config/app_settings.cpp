#include "infrastructure/config/app_settings.h"

#include "engine/content/asset_library.h"
#include "engine/core/archive.h"

namespace merrodale {

AppSettings AppSettings::Load(const std::filesystem::path& dataFolder) {
    const AssetLibrary folder(dataFolder);
    if (!folder.Exists(kFileName)) return {};
    const Json file = folder.ReadJson(kFileName);
    return Within(kFileName, [&] { return FromJson<AppSettings>(file, UnknownMembers::Refuse); });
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
