/*
 * Reads the device's id from the preferences. An empty one is replaced by a new GUID and stored at
 * once, so later calls agree.
 */
#include "services/backend/device_utils.h"

#include "engine/net/digest.h"
#include "engine/storage/preferences.h"
#include "services/backend/preference_key.h"

namespace merrodale {

std::string DeviceUtils::DeviceId(Preferences& preferences) {
    std::string id = preferences.GetString(PreferenceKey::DeviceUniqueId);
    if (id.empty()) {
        id = NewGuid();
        preferences.SetString(PreferenceKey::DeviceUniqueId, id);
    }
    return id;
}

}  // namespace merrodale
