/*
 * Lists the fields of each record that crosses to or from the host, and builds the two vibration
 * patterns.
 */
#include "infrastructure/native/native_records.h"

#include "engine/core/archive.h"

namespace merrodale {

void AuthReq::Serialize(Archive& archive) {
    ARCHIVE(archive, authType);
    // Reading has to visit the field even though it is still empty, or permissions in the JSON
    // would be lost.
    if (permissions || archive.IsReading()) ARCHIVE(archive, permissions);
}

void AuthData::Serialize(Archive& archive) {
    ARCHIVE(archive, authType, token, errorMessage, errorCode);
}

void BranchPurchaseData::Serialize(Archive& archive) {
    ARCHIVE(archive, purchasEvent, title, sku, price, currencyType, count);
}

// 200, 100, 50 and true give lengths {200, 100}, strengths {50, 0} and a repeat from segment 0.
VibratorAmplitudeData VibratorAmplitudeData::BuildNormalData(int verbDuration, int waitDuration, int amplitude,
                                                             bool isRepeat) {
    return {{verbDuration, waitDuration}, {amplitude, 0}, isRepeat ? 0 : -1};
}

// One silent segment, played once.
VibratorAmplitudeData VibratorAmplitudeData::BuildCancelData() {
    return {{100}, {0}, -1};
}

void VibratorAmplitudeData::Serialize(Archive& archive) {
    ARCHIVE(archive, timings, amplitudes, repeat);
}

}  // namespace merrodale
