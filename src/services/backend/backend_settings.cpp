/*
 * Lists the fields that the settings archive holds; each environment is written through its own
 * Serialize.
 */
#include "services/backend/backend_settings.h"

#include "engine/core/archive.h"

namespace merrodale {

void BackendSettings::Environment::Serialize(Archive& archive) {
    ARCHIVE(archive, mainAddress, sisterAddress, user, password);
}

void BackendSettings::Serialize(Archive& archive) {
    ARCHIVE(archive, release, debug, testUserId, testAccessToken);
}

}  // namespace merrodale
