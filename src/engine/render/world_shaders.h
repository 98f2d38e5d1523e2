#pragma once

#include <string_view>

namespace merrodale::shaders {

/// Lit meshes. They need SHADOW_TAPS defined as 0, 1 or 4, and take STRIPES for a shared material.
extern const std::string_view kWorldVertex;
extern const std::string_view kWorldFragment;

/// The same meshes as the sun sees them.
extern const std::string_view kDepthVertex;
extern const std::string_view kDepthFragment;

}  // namespace merrodale::shaders
