/*
 * Builds the requests for the file picker, one factory for each kind of file, and writes them to
 * an archive. What a factory does not set keeps the default from the struct, so the video, audio
 * and any-file requests carry 0 for both size limits.
 */
#include "services/bridges/browser_param.h"

#include "engine/core/archive.h"

namespace merrodale {
namespace {

/// The picker's own numbers.
enum Kind { kAnyFile, kImage, kVideo, kAudio, kDocument };

}  // namespace

void CropParam::Serialize(Archive& archive) {
    ARCHIVE(archive, aspectRatioX, aspectRatioY, circleDimmedLayer);
}

BrowserParam BrowserParam::OfAll(int selectCount) {
    return {kAnyFile, selectCount};
}

BrowserParam BrowserParam::OfImage(int selectCount, std::optional<CropParam> cropParam, bool compress,
                                   bool displayCamera, int64_t fileMinKbSize, int64_t fileMaxKbSize) {
    // Filled by position, so these values must stay in the order in which BrowserParam declares
    // its fields.
    return {kImage, selectCount, cropParam, compress, displayCamera, fileMinKbSize, fileMaxKbSize};
}

BrowserParam BrowserParam::OfVideo(int selectCount) {
    return {kVideo, selectCount};
}

BrowserParam BrowserParam::OfAudio(int selectCount) {
    return {kAudio, selectCount};
}

BrowserParam BrowserParam::OfFile(int selectCount, int64_t fileMinKbSize, int64_t fileMaxKbSize) {
    // Naming the fields skips the crop and the two image switches. OfFile(2) gives mimeType 4,
    // selectCount 2 and sizes from 50 to 102400.
    return {.mimeType = kDocument,
            .selectCount = selectCount,
            .fileMinKbSize = fileMinKbSize,
            .fileMaxKbSize = fileMaxKbSize};
}

void BrowserParam::Serialize(Archive& archive) {
    ARCHIVE(archive, mimeType, selectCount, cropParam, compress, displayCamera, fileMinKbSize, fileMaxKbSize);
}

}  // namespace merrodale
