/*
 * Keeps the screen's list of enabled canvases, which layouts walk, and places a plain canvas at
 * the screen's centre.
 */
#include "engine/widgets/canvas.h"

#include "engine/scene/engine.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/widget_renderer.h"

namespace merrodale {

std::optional<Canvas::Spot> Canvas::Locate(const Screen& screen) const {
    return Spot{screen.Bounds().Center(), screen.PixelsPerUnit()};
}

void Canvas::OnEnable() {
    GetEngine().Service<WidgetRenderer>();
    GetEngine().Service<Screen>().canvases.push_back(this);
}

void Canvas::OnDisable() {
    // A disabled canvas left here would still be laid out.
    std::erase(GetEngine().Service<Screen>().canvases, this);
}

}  // namespace merrodale
