/*
 * Puts a canvas under the engine's scene and lets tests place widgets on it and play the pointer.
 * Pointer events go straight to PointerInput with no frame in between, so a test that wants time
 * to pass must step the engine itself.
 */
#pragma once

#include "engine/render/viewport.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer_input.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/widget.h"
#include "support/engine_fixture.h"

namespace merrodale {

/// An engine with one canvas, on a screen where a pixel is a canvas unit.
class WidgetFixture : public EngineFixture {
protected:
    WidgetFixture() {
        // Tests may set another size later to try other screens.
        engine.Service<Viewport>().size = Screen::kReferenceSize;
        canvas.Add<Canvas>();
    }

    static Widget& AddWidget(Node& parent, Vec2 size = Vec2(Widget::kAuto)) {
        Widget& widget = parent.AddChild().Add<Widget>();
        widget.size = size;
        return widget;
    }

    /// With its top left corner at that distance from the parent's.
    static Widget& AddWidget(Node& parent, Vec2 size, Vec2 corner) {
        Widget& widget = AddWidget(parent, size);
        widget.anchor = {Align::kStart, Align::kStart};
        widget.margin.before = corner;
        return widget;
    }

    void Press(Vec2 point) { input.Feed({.phase = PointerEvent::Phase::kDown, .position = point}); }
    void MoveTo(Vec2 point) { input.Feed({.phase = PointerEvent::Phase::kMove, .position = point}); }
    void Release(Vec2 point) { input.Feed({.phase = PointerEvent::Phase::kUp, .position = point}); }

    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    // The rectangle is looked up once, so press and release share a point even if the press moves
    // or scales the widget.
    void Tap(std::string_view path) { Tap(RectOf(path).Center()); }

    Rect RectOf(std::string_view path) { return ScreenRectOf(canvas.Require(path)).value(); }

    Screen& screen = engine.Service<Screen>();
    PointerInput& input = engine.Service<PointerInput>();
    // Ready before the constructor's body runs, which adds the Canvas component to it.
    Node& canvas = scene.AddChild("Canvas");
};

}  // namespace merrodale
