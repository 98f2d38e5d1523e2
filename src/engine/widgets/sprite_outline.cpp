/*
 * Grows a picture's shape into an ink border and lays the picture back on top. Outlined first
 * builds the grown shape in the result's alpha alone, stamping a round brush at each visible rim
 * pixel and filling the inside directly. A second pass then replaces that alpha, pixel by pixel,
 * with the blended colours.
 */
#include "engine/widgets/sprite_outline.h"

#include <algorithm>
#include <cmath>

namespace merrodale {
namespace {

uint8_t Scaled(int value, int factor) {
    // Multiplies two values of 0..255 as fractions and rounds to the nearest: 101 and 128 give
    // 13055 / 255, so 51.
    return static_cast<uint8_t>((value * factor + 127) / 255);
}

/// Only a shape's rim can reach beyond the shape, so the inside is spared the work of growing.
bool IsInside(const Bitmap& picture, int x, int y) {
    return x > 0 && y > 0 && x + 1 < picture.width && y + 1 < picture.height &&
           std::min({picture.At(x - 1, y).a, picture.At(x + 1, y).a, picture.At(x, y - 1).a, picture.At(x, y + 1).a}) ==
               255;
}

Bitmap RoundBrush(float radius, int reach) {
    Bitmap brush(2 * reach + 1, 2 * reach + 1);
    for (int y = 0; y < brush.height; ++y) {
        for (int x = 0; x < brush.width; ++x) {
            // Full cover reaches out to the radius and fades over one more pixel: with a radius of
            // 2.5, a distance of 3 gets 0.5.
            const double cover = std::clamp(radius + 1 - std::hypot(x - reach, y - reach), 0.0, 1.0);
            brush.At(x, y).a = static_cast<uint8_t>(cover * 255);
        }
    }
    return brush;
}

void Stamp(Bitmap& target, const Bitmap& brush, int left, int top, uint8_t strength) {
    for (int y = 0; y < brush.height; ++y) {
        for (int x = 0; x < brush.width; ++x) {
            uint8_t& alpha = target.At(left + x, top + y).a;
            // Taking the maximum keeps overlapping stamps from adding up and hardening the soft
            // edge.
            alpha = std::max(alpha, Scaled(brush.At(x, y).a, strength));
        }
    }
}

}  // namespace

void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        pixel = {Scaled(pixel.r, pixel.a), Scaled(pixel.g, pixel.a), Scaled(pixel.b, pixel.a), pixel.a};
    }
}

Bitmap Outlined(const Bitmap& picture, float radius, Pixel ink) {
    const int reach = static_cast<int>(std::ceil(radius));
    const Bitmap brush = RoundBrush(radius, reach);
    Bitmap result(picture.width + 2 * reach, picture.height + 2 * reach);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (IsInside(picture, x, y)) {
                result.At(x + reach, y + reach).a = 255;
            } else if (picture.At(x, y).a > 0) {
                // The result is larger by the reach on each side, so a brush whose corner is at x,
                // y has its centre on this very pixel.
                Stamp(result, brush, x, y, picture.At(x, y).a);
            }
        }
    }

    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const bool inPicture = x >= reach && y >= reach && x < picture.width + reach && y < picture.height + reach;
            const Pixel top = inPicture ? picture.At(x - reach, y - reach) : Pixel{};
            // Ink shows only where the picture leaves room: an alpha of 128 over a full shape
            // leaves 127 for it, and the sum is 255 again. The shape's alpha must be read before
            // this pixel is overwritten.
            const int below = Scaled(result.At(x, y).a, 255 - top.a);
            const auto over = [&](int upper, int lower) { return static_cast<uint8_t>(upper + Scaled(lower, below)); };
            result.At(x, y) = {over(top.r, ink.r), over(top.g, ink.g), over(top.b, ink.b), over(top.a, 255)};
        }
    }
    return result;
}

}  // namespace merrodale
