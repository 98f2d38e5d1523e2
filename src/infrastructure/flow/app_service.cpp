/*
 * Classes a device as low-end from the digits in its graphics chip name.
 */
#include "infrastructure/flow/app_service.h"

#include <string>

#include "engine/core/strings.h"
#include "engine/platform/platform.h"

namespace merrodale::AppService {

bool IsLowEndDevice(const DeviceFacts& device) {
    constexpr int kFirstCapableModel = 600;
    if (!device.isAndroid || device.graphicsName.find("Adreno") == std::string::npos) return false;
    std::string digits = device.graphicsName;
    // "Adreno (TM) 530" leaves 530, which is below 600 and so low-end; 640 is not.
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    const auto model = ParseInteger(digits);
    return model && *model < kFirstCapableModel;
}

}  // namespace merrodale::AppService
