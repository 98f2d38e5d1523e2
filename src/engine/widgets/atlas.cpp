#include "engine/widgets/atlas.h"

#include <utility>

namespace merrodale {
namespace {

constexpr int kMaxPages = 4;
constexpr int kWhiteSide = 4;
constexpr int kShelfStep = 16;

}  // namespace

const Atlas::Region* Atlas::Find(const std::string& key) const {
    const auto found = regions.find(key);
    return found == regions.end() ? nullptr : &found->second;
}

const Atlas::Region& Atlas::Add(const std::string& key, const Bitmap& bitmap, const Rect& quad) {
    // A clear border keeps the neighbours out of the filtering.
    Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            bordered.At(x + 1, y + 1) = bitmap.At(x, y);
        }
    }
    Shelf& shelf = ShelfFor({bordered.width, bordered.height});
    const glm::ivec2 corner = shelf.next;
    shelf.next.x += bordered.width;
    uploads.push_back({shelf.page, corner, std::move(bordered)});

    constexpr float kTexel = 1.0f / kPageSize;
    const Rect uv{Vec2(corner + 1) * kTexel, Vec2(bitmap.width, bitmap.height) * kTexel};
    return regions[key] = {shelf.page, uv, quad};
}

void Atlas::Trim() {
    if (pageCount > kMaxPages) *this = Atlas();
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    return std::exchange(uploads, {});
}

void Atlas::OpenPage() {
    uploads.push_back({pageCount++, {0, 0}, Bitmap(kWhiteSide, kWhiteSide, {255, 255, 255, 255})});
    freeTop = kWhiteSide;
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.next.x + size.x <= kPageSize)
            return shelf;
    }
    if (freeTop + height > kPageSize) OpenPage();
    shelves.push_back({pageCount - 1, {0, freeTop}, height});
    freeTop += height;
    return shelves.back();
}

}  // namespace merrodale
