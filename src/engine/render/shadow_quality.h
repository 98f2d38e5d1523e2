#pragma once

namespace merrodale {

enum class ShadowQuality {
    kLive,    // Everything casts a soft shadow, redrawn with every frame.
    kCached,  // Only static models do, redrawn when they or the view change, and with hard edges; the rest have their
              // shade patches.
};

}  // namespace merrodale
