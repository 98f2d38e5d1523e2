/*
 * Describes a request to the file picker as plain values, made through the factories and then
 * serialized for the host.
 */
#pragma once

#include <cstdint>
#include <optional>

namespace merrodale {

class Archive;

// How a picked image is to be cropped. Circle asks for a 1:1 ratio with the round mask flag set;
// Rectangle takes its ratio from the caller.
struct CropParam {
    static CropParam Circle() { return {1, 1, true}; }
    static CropParam Rectangle(float aspectRatioX, float aspectRatioY) { return {aspectRatioX, aspectRatioY, false}; }

    void Serialize(Archive& archive);

    float aspectRatioX = 0;
    float aspectRatioY = 0;
    bool circleDimmedLayer = false;
};

/// What the file picker is to offer.
struct BrowserParam {
    static BrowserParam OfAll(int selectCount = 1);
    // The upper limit is in kilobytes: 10240 is 10 MB, against 100 MB for OfFile.
    static BrowserParam OfImage(int selectCount = 1, std::optional<CropParam> cropParam = {}, bool compress = true,
                                bool displayCamera = false, int64_t fileMinKbSize = 50, int64_t fileMaxKbSize = 10240);
    static BrowserParam OfVideo(int selectCount = 1);
    static BrowserParam OfAudio(int selectCount = 1);
    static BrowserParam OfFile(int selectCount = 1, int64_t fileMinKbSize = 50, int64_t fileMaxKbSize = 102400);

    void Serialize(Archive& archive);

    // A number of the picker's own Kind, not a MIME text such as image/png.
    int mimeType = 0;
    int selectCount = 0;
    // Empty means that no crop is asked for.
    std::optional<CropParam> cropParam;
    bool compress = false;
    bool displayCamera = false;
    int64_t fileMinKbSize = 0;
    int64_t fileMaxKbSize = 0;
};

}  // namespace merrodale
