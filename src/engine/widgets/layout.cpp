/*
 * Turns the node trees under canvases into one flat vector of placed widgets. For each canvas,
 * Collect appends the shown nodes with parents before children, Arrange gives them boxes, and
 * Place turns each box into a screen transform, clip and look inherited from its parent. Nodes
 * refer to each other by index, since the vector grows during Collect. The free functions each
 * build a layout for one node's canvas, read from it and return plain values.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/widgets/arrange.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/widget.h"

namespace merrodale {
namespace {

constexpr Vec2 kFlipY{1, -1};

float DegreesAboutZ(Quat rotation) {
    // For a pure turn about z: z 0.5 and w 0.866 give 2 * 30 = 60 degrees.
    return glm::degrees(2 * std::atan2(rotation.z, rotation.w));
}

Vec2 PivotOf(const PlacedWidget& placed) {
    return placed.box.size * placed.widget->pivot;
}

}  // namespace

bool PlacedWidget::Contains(Vec2 screenPoint, float leastSide) const {
    // A flattened widget is ruled out first, as Undo would return (0, 0), which counts as inside.
    // With leastSide 44, a 20 unit wide icon reaches 12 units past each side.
    return toScreen.Scale() > 0 && clip.Contains(screenPoint) &&
           Rect::Around(box.size / 2.0f, glm::max(box.size, leastSide)).Contains(toScreen.Undo(screenPoint));
}

Layout::Layout(Engine& engine) {
    const Screen& screen = engine.Service<Screen>();
    std::vector<std::pair<const Canvas*, Canvas::Spot>> inSight;
    for (const Canvas* canvas : screen.canvases) {
        if (const auto spot = canvas->Locate(screen)) inSight.emplace_back(canvas, *spot);
    }
    // Stable, so canvases equal in order and depth keep the sequence in which they were enabled.
    // Depth is negated to put the deeper first.
    std::ranges::stable_sort(inSight, {},
                             [](const auto& entry) { return std::pair(entry.first->order, -entry.second.depth); });
    for (const auto& [canvas, spot] : inSight) {
        AddCanvas(*canvas, spot, screen);
    }
}

Layout::Layout(Node& node) : asIfShown(&node) {
    const Screen& screen = node.GetEngine().Service<Screen>();
    const Canvas* canvas = node.GetInParents<Canvas>();
    // Without a canvas in sight the layout stays empty and Find gives null.
    if (const auto spot = canvas ? canvas->Locate(screen) : std::nullopt) AddCanvas(*canvas, *spot, screen);
}

const PlacedWidget* Layout::Find(const Node& node) const {
    const auto found = std::ranges::find(widgets, &node, &PlacedWidget::node);
    return found == widgets.end() ? nullptr : &*found;
}

const PlacedWidget* Layout::ParentOf(const PlacedWidget& placed) const {
    return placed.parent < 0 ? nullptr : &widgets[placed.parent];
}

void Layout::AddCanvas(const Canvas& canvas, const Canvas::Spot& spot, const Screen& screen) {
    const int root = Collect(canvas.GetNode(), -1, canvas, screen);
    Arrange(widgets, root, canvas.IsInWorld() ? std::nullopt : std::optional(screen.CanvasSize()));

    PlacedWidget frame;
    frame.toScreen = Affine::Translation(spot.screenPoint) * Affine::Turn(0, Vec2(spot.pixelsPerUnit));
    frame.clip = screen.Bounds();
    frame.pixelsPerUnit = spot.pixelsPerUnit;
    frame.passing = canvas.IsInWorld();
    // Cancels the pivot that Place adds, so the root's pivot lands on the spot.
    widgets[root].box.corner = -PivotOf(widgets[root]);
    // Starts at this canvas's root; each parent is placed before its children read it.
    for (PlacedWidget& placed : std::span(widgets).subspan(root)) {
        Place(placed, placed.parent < 0 ? frame : widgets[placed.parent]);
    }
}

int Layout::Collect(Node& node, int parent, const Canvas& canvas, const Screen& screen) {
    static const Widget kDefaults;
    const int index = static_cast<int>(widgets.size());
    // Valid only until a child is collected, as the recursion may reallocate the vector; from then
    // on the index is used.
    PlacedWidget& placed = widgets.emplace_back();
    placed.node = &node;
    placed.widget = &kDefaults;
    placed.canvas = &canvas;
    placed.parent = parent;
    for (const auto& component : node.Components()) {
        if (const auto* widget = dynamic_cast<const Widget*>(component.get())) {
            placed.widget = widget;
        } else if (const auto* graphic = dynamic_cast<const Graphic*>(component.get());
                   graphic && graphic->IsEnabled()) {
            placed.graphics.push_back(graphic);
        }
    }
    placed.margin = placed.widget->margin;
    if (placed.widget->keepsToSafeArea) {
        // Pixels to units: 90 pixels at 3 per unit add 30.
        placed.margin.before += screen.unsafeEdges.before / screen.PixelsPerUnit();
        placed.margin.after += screen.unsafeEdges.after / screen.PixelsPerUnit();
    }

    for (Node* child : node.Children()) {
        // Inactive nodes are let in when they hold asIfShown, so the path down to it is complete.
        const bool shown = child->IsActive() || (asIfShown && asIfShown->IsWithin(*child));
        if (!shown || child->Get<Canvas>()) continue;
        const int childIndex = Collect(*child, index, canvas, screen);
        widgets[index].children.push_back(childIndex);
    }
    return index;
}

void Layout::Place(PlacedWidget& placed, const PlacedWidget& parent) {
    const Node& node = *placed.node;
    const Widget& widget = *placed.widget;
    // A root's position and rotation are spoken for: they place it in the world.
    const bool isRoot = placed.parent < 0;
    const Vec2 offset = isRoot ? Vec2(0) : Vec2(node.LocalPosition()) * kFlipY;
    // Read from the right: the pivot goes to the origin, scale and turn act there, then it moves
    // to its place in the parent.
    placed.toScreen = parent.toScreen * Affine::Translation(placed.box.corner + PivotOf(placed) + offset) *
                      Affine::Turn(isRoot ? 0 : DegreesAboutZ(node.LocalRotation()), Vec2(node.LocalScale())) *
                      Affine::Translation(-PivotOf(placed));

    // The root takes in the opacity of nodes above the canvas; below it each step multiplies, so
    // 0.5 inside 0.5 gives 0.25.
    placed.alpha = parent.alpha * (isRoot ? node.OpacityInHierarchy() : node.Opacity());
    // The clip is upright, so a turned widget clips to its bounding rectangle.
    placed.clip = widget.clips ? parent.clip.Intersection(placed.ScreenRect()) : parent.clip;
    placed.pixelsPerUnit = parent.pixelsPerUnit;
    placed.brightness = parent.brightness * widget.brightness;
    placed.grey = parent.grey || widget.grey;
    placed.passing = parent.passing || widget.passing;
}

std::optional<Rect> ScreenRectOf(Node& node) {
    const Layout layout(node);
    const PlacedWidget* placed = layout.Find(node);
    return placed ? std::optional(placed->ScreenRect()) : std::nullopt;
}

Vec2 LayoutSizeOf(Node& node) {
    const Layout layout(node);
    const PlacedWidget* placed = layout.Find(node);
    return placed ? placed->box.size : Vec2(0);
}

Vec2 CanvasPositionOf(Node& node) {
    const Layout layout(node);
    const PlacedWidget* placed = layout.Find(node);
    if (!placed) return {0, 0};
    return node.GetEngine().Service<Screen>().ToCanvas(placed->toScreen.Apply(PivotOf(*placed)));
}

Vec2 OffsetToReach(Node& node, Vec2 canvasPoint) {
    const Layout layout(node);
    const PlacedWidget* placed = layout.Find(node);
    const PlacedWidget* parent = placed ? layout.ParentOf(*placed) : nullptr;
    if (!parent) return canvasPoint;
    const Vec2 inParent = parent->toScreen.Undo(node.GetEngine().Service<Screen>().ToScreen(canvasPoint));
    // Solves Place's translation for the offset: parent point (100, 40) less corner plus pivot
    // (60, 50) is (40, -10), flipped to (40, 10).
    return (inParent - placed->box.corner - PivotOf(*placed)) * kFlipY;
}

void SetCanvasPosition(Node& node, Vec2 canvasPoint) {
    node.SetLocalPosition({OffsetToReach(node, canvasPoint), 0});
}

}  // namespace merrodale
