#include "engine/widgets/atlas.h"

#include <algorithm>
#include <span>
#include <utility>

namespace merrodale {
namespace {

constexpr int kMaxPages = 4;
constexpr int kWhiteSide = 4;
constexpr int kColumnWidth = 8;

}  // namespace

const Atlas::Region* Atlas::Find(const std::string& key) const {
    const auto found = regions.find(key);
    return found == regions.end() ? nullptr : &found->second;
}

const Atlas::Region& Atlas::Add(const std::string& key, const Bitmap& bitmap, const Rect& quad) {
    // A clear border keeps the neighbours out of the filtering.
    Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(bitmap.pixels.begin() + std::ptrdiff_t{y} * bitmap.width, bitmap.width, &bordered.At(1, y + 1));
    }
    const auto [page, corner] = Reserve({bordered.width, bordered.height});
    uploads.push_back({page, corner, std::move(bordered)});

    constexpr float kTexel = 1.0f / kPageSize;
    const Rect uv{Vec2(corner + 1) * kTexel, Vec2(bitmap.width, bitmap.height) * kTexel};
    return regions[key] = {page, uv, quad};
}

bool Atlas::Trim() {
    if (PageCount() <= kMaxPages) return false;
    *this = Atlas();
    return true;
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    return std::exchange(uploads, {});
}

void Atlas::OpenPage() {
    uploads.push_back({PageCount(), {0, 0}, Bitmap(kWhiteSide, kWhiteSide, {255, 255, 255, 255})});
    pages.emplace_back(kPageSize / kColumnWidth).front() = kWhiteSide;
}

// The highest place that has room, on the first page that has one.
Atlas::Spot Atlas::Reserve(glm::ivec2 size) {
    const int columns = (size.x + kColumnWidth - 1) / kColumnWidth;
    for (int page = 0;; ++page) {
        if (page == PageCount()) OpenPage();
        Skyline& skyline = pages[page];
        glm::ivec2 best(0, kPageSize);
        for (int column = 0; column + columns <= std::ssize(skyline); ++column) {
            const int top = std::ranges::max(std::span(skyline).subspan(column, columns));
            if (top < best.y) best = {column, top};
        }
        if (best.y + size.y > kPageSize) continue;
        std::fill_n(skyline.begin() + best.x, columns, best.y + size.y);
        return {page, {best.x * kColumnWidth, best.y}};
    }
}

}  // namespace merrodale
