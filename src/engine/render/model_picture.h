#pragma once

#include "engine/render/bitmap.h"

namespace merrodale {

struct ModelAsset;
struct ModelView;
class WorldPainter;

/// The model at rest as a square, front-lit picture on a clear ground, its colours premultiplied. It may be called in
/// the middle of drawing something else: the framebuffer, program, bindings and switches are left as they were.
Bitmap DrawModelPicture(WorldPainter& painter, const ModelAsset& model, const ModelView& view, int size);

}  // namespace merrodale
