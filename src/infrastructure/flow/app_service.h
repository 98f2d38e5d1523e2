#pragma once

namespace merrodale {

struct DeviceFacts;

namespace AppService {

/// An Android device whose graphics chip is an Adreno numbered below 600. All the digits of its name count as that
/// number, and a name without a usable one is not low-end.
bool IsLowEndDevice(const DeviceFacts& device);

}  // namespace AppService
}  // namespace merrodale
