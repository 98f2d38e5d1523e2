#pragma once

// The records that travel to and from the host as JSON, under their fields' names.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/named_enum.h"

namespace merrodale {

class Archive;

NAMED_ENUM(EventPlatform, Umeng, FireBase, Branch, Facebook);

struct EventPlatformParams {
    /// Where an event goes that names no platform.
    static std::vector<EventPlatform> CreateNormal() { return {EventPlatform::Umeng, EventPlatform::FireBase}; }
};

struct AuthReq {
    void Serialize(Archive& archive);

    std::string authType;
    std::optional<std::vector<std::string>> permissions;  // left out of the JSON when absent
};

struct AuthData {
    void Serialize(Archive& archive);

    std::string authType;
    std::string token;
    std::string errorMessage;
    int errorCode = 0;
};

NAMED_ENUM(BranchPurchaseDataEvent, INITIATE_PURCHASE, PURCHASE);

struct BranchPurchaseData {
    void Serialize(Archive& archive);

    std::string purchasEvent;  // the name of a BranchPurchaseDataEvent
    std::string title;
    std::string sku;
    double price = 0;
    std::string currencyType;
    double count = 0;
};

/// A vibration waveform: the segments' lengths and strengths (0 is off, -1 the device's own), and the segment that it
/// repeats from, or -1 to play once.
struct VibratorAmplitudeData {
    static VibratorAmplitudeData BuildNormalData(int verbDuration, int waitDuration, int amplitude, bool isRepeat);
    /// Stops a running pattern.
    static VibratorAmplitudeData BuildCancelData();

    void Serialize(Archive& archive);

    std::vector<int> timings;
    std::vector<int> amplitudes;
    int repeat = -1;
};

}  // namespace merrodale
