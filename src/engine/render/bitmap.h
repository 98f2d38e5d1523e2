#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace merrodale {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, its top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// The piece of the rectangle that lies inside the picture.
    Bitmap Cropped(int left, int top, int cropWidth, int cropHeight) const;
    /// Throws std::runtime_error, naming the file, when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    /// The bytes of a PNG file of the picture, for a writer of one's choice. Throws std::runtime_error.
    std::string EncodePng() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace merrodale
