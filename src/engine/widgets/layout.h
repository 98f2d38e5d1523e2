#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/canvas.h"
#include "engine/widgets/geometry.h"

namespace merrodale {

class Engine;
class Graphic;
class Node;
class Screen;
class Widget;

/// A node's place in a Layout.
struct PlacedWidget {
    Rect ScreenRect() const { return toScreen.Bounds({{0, 0}, box.size}); }
    /// Whether the point is on it and not clipped away, counting it as at least `leastSide` units each way.
    bool Contains(Vec2 screenPoint, float leastSide = 0) const;

    Node* node = nullptr;
    const Widget* widget = nullptr;  // never null: the defaults stand in for a node that has none
    const Canvas* canvas = nullptr;
    std::vector<const Graphic*> graphics;
    int parent = -1;
    std::vector<int> children;

    Insets margin;
    Vec2 natural{0};  // the size that it asks for
    Vec2 least{0};    // the size to which it can be squeezed
    Rect box;         // within the parent, before the node's own offset, turn and scale

    Affine toScreen;  // from its top left corner
    Rect clip;
    float pixelsPerUnit = 1;
    float alpha = 1;
    float brightness = 1;
    bool grey = false;
    bool passing = false;
};

/// Where every shown widget is at this moment. It is worked out afresh for each picture, tap or question, which takes a
/// fraction of a millisecond; in return nothing is ever stale, and a frame in which nobody asks costs nothing. Do not
/// keep one across frames.
class Layout {
public:
    explicit Layout(Engine& engine);
    /// Only the canvas that holds `node`, laid out as if the node were shown.
    explicit Layout(Node& node);

    /// In the order of drawing: a parent comes before its children.
    const std::vector<PlacedWidget>& Widgets() const { return widgets; }
    const PlacedWidget* Find(const Node& node) const;
    const PlacedWidget* ParentOf(const PlacedWidget& placed) const;

private:
    void AddCanvas(const Canvas& canvas, const Canvas::Spot& spot, const Screen& screen);
    int Collect(Node& node, int parent, const Canvas& canvas, const Screen& screen);
    static void Place(PlacedWidget& placed, const PlacedWidget& parent);

    std::vector<PlacedWidget> widgets;
    const Node* asIfShown = nullptr;
};

/// The node's rectangle in pixels; nothing when it is under no canvas or its canvas is out of sight.
std::optional<Rect> ScreenRectOf(Node& node);
/// The size that layout gives the node, in canvas units.
Vec2 LayoutSizeOf(Node& node);
/// The node's pivot as a canvas point (see Screen), which is the same measure on every canvas.
Vec2 CanvasPositionOf(Node& node);
/// The local position that would put the node's pivot on a canvas point: set it, or tween to it.
Vec2 OffsetToReach(Node& node, Vec2 canvasPoint);
void SetCanvasPosition(Node& node, Vec2 canvasPoint);

}  // namespace merrodale
