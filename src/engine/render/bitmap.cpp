/*
 * Holds pictures as rows of RGBA pixels, cuts pieces out of them, and writes them as PNG through
 * SDL_image. Both PNG paths wrap the pixels in a temporary SDL surface made by SurfaceOf, without
 * copying them, and throw when SDL reports a failure.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace merrodale {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Cropped(int left, int top, int cropWidth, int cropHeight) const {
    // Right and bottom are taken from the unclamped corner, so a part hanging over the left edge
    // is cut off rather than shifted: left -10 with width 30 gives columns 0 to 19.
    const int right = std::clamp(left + cropWidth, 0, width);
    const int bottom = std::clamp(top + cropHeight, 0, height);
    // Clamping to `right` keeps the size from going negative. A rectangle wholly outside gives an
    // empty piece.
    left = std::clamp(left, 0, right);
    top = std::clamp(top, 0, bottom);
    Bitmap piece(right - left, bottom - top);
    for (int y = 0; y < piece.height; ++y) {
        for (int x = 0; x < piece.width; ++x) {
            piece.At(x, y) = At(left + x, top + y);
        }
    }
    return piece;
}

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The surface only reads the pixels, but SDL has no constant form of it.
Surface SurfaceOf(const Bitmap& bitmap) {
    constexpr int kBytesPerPixel = sizeof(Pixel);
    // The surface borrows the bitmap's memory, so the bitmap must outlive it and keep its pixels
    // in place. RGBA32 names the order of bytes in memory on any machine, which matches Pixel's
    // fields.
    return Surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                           8 * kBytesPerPixel, bitmap.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
}

}  // namespace

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface = SurfaceOf(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
    }
}

std::string Bitmap::EncodePng() const {
    // Room for pixels that do not compress at all: a filter byte to a row, and the file's and the stream's framing.
    constexpr std::size_t kFraming = 4096;
    const std::size_t raw = pixels.size() * sizeof(Pixel);
    // For 100 x 100 pixels this is 40000 + 625 + 100 + 4096 = 44821 bytes. The stream cannot grow,
    // so a picture that needed more would fail to encode.
    std::string bytes(raw + raw / 64 + static_cast<std::size_t>(height) + kFraming, '\0');
    const Surface surface = SurfaceOf(*this);
    SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 leaves the stream open, because its position is still needed below.
    if (!surface || !memory || IMG_SavePNG_RW(surface.get(), memory, 0) != 0) {
        if (memory) SDL_RWclose(memory);
        throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
    }
    // The position after writing is the length of the PNG; the unused room is cut off.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(memory)));
    SDL_RWclose(memory);
    return bytes;
}

}  // namespace merrodale
