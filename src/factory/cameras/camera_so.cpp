/*
 * Loads the list of picture profiles from a config table; Serialize names the fields that make up
 * one entry.
 */
#include "factory/cameras/camera_so.h"

#include "infrastructure/config/load_table.h"

namespace merrodale {

void PostProcessProfile::Serialize(Archive& archive) {
    ARCHIVE(archive, Filter, Saturation, Contrast);
}

CameraSo::CameraSo(const AssetLibrary& assets)
    : PostProcessProfiles(LoadTable<std::vector<PostProcessProfile>>(assets, "PostProcessConfig")) {}

}  // namespace merrodale
