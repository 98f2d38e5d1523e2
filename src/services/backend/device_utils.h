#pragma once

#include <string>

namespace merrodale {

class Preferences;

namespace DeviceUtils {

/// The GUID by which the backend knows this device. It is made on first use, and again after a logout.
std::string DeviceId(Preferences& preferences);

}  // namespace DeviceUtils
}  // namespace merrodale
