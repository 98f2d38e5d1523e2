#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace merrodale {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Cropped(int left, int top, int cropWidth, int cropHeight) const {
    const int right = std::clamp(left + cropWidth, 0, width);
    const int bottom = std::clamp(top + cropHeight, 0, height);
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

void Bitmap::SavePng(const std::filesystem::path& file) const {
    constexpr int kBytesPerPixel = sizeof(Pixel);
    // The surface only reads the pixels, but SDL has no constant form of it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 8 * kBytesPerPixel,
                                           width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace merrodale
