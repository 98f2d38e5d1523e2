#pragma once

#include "engine/render/bitmap.h"

namespace merrodale {

/// Multiplies each colour by its alpha, the form in which pictures are filtered and blended.
void Premultiply(Bitmap& bitmap);

/// The premultiplied picture over its own shape grown by `radius` pixels in `ink`. The result is larger on every side,
/// by the radius rounded up.
Bitmap Outlined(const Bitmap& picture, float radius, Pixel ink);

}  // namespace merrodale
