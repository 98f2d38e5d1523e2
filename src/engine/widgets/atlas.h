#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/widgets/geometry.h"

namespace merrodale {

/// Decides where glyphs and sprites lie on a few large texture pages. It touches no GL: the renderer takes the pending
/// uploads. Nothing is freed singly; when the pages grow too many, all are emptied and refill with what is in use.
class Atlas {
public:
    struct Region {
        int page = 0;
        Rect uv;
        Rect quad;  // what the picture covers, in the measure that its maker chose
    };

    struct Upload {
        int page = 0;
        glm::ivec2 corner;
        Bitmap bitmap;
    };

    static constexpr int kPageSize = 2048;
    /// Solid white on every page, so that plain shapes never break a batch.
    static constexpr Vec2 kWhiteUv{2.0f / kPageSize};

    Atlas() { OpenPage(); }

    const Region* Find(const std::string& key) const;
    /// The bitmap is premultiplied and smaller than a page.
    const Region& Add(const std::string& key, const Bitmap& bitmap, const Rect& quad);
    /// Call between frames only: it may forget every region, and says whether it did.
    bool Trim();

    int PageCount() const { return static_cast<int>(pages.size()); }
    std::vector<Upload> TakeUploads();

private:
    struct Spot {
        int page = 0;
        glm::ivec2 corner;
    };

    /// How far down each narrow column of a page is taken.
    using Skyline = std::vector<int>;

    void OpenPage();
    Spot Reserve(glm::ivec2 size);

    std::unordered_map<std::string, Region> regions;
    std::vector<Skyline> pages;
    std::vector<Upload> uploads;
};

}  // namespace merrodale
