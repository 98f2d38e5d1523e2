/*
 * Lays out the widgets, then lists the texts that show and the points where a tap lands, along
 * with faults in the layout. An Inspector gathers the covering TapBlockers first, then walks the
 * widgets in drawing order, comparing each text with those settled before it. Reachability is
 * tried rather than computed: candidate points go through HitTest until one finds a wanted
 * handler. ScrollIntoView needs no layout and works on the scroll views above a node.
 */
#include "engine/widgets/inspection.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer_input.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/tap_blocker.h"
#include "engine/widgets/text.h"

namespace merrodale {
namespace {

constexpr float kFaintest = 0.05f;
/// A text that has to shrink to less than this part of its least size, for want of room, can no longer be read.
constexpr float kReadable = 0.5f;
/// How much of a tappable must show each way.
constexpr float kLeastShown = 0.75f;

bool Shows(const PlacedWidget& placed) {
    return placed.alpha > kFaintest && placed.toScreen.Scale() > 0;
}

/// Tries the middle of what shows of the widget, and then points nearer its edges.
std::optional<Vec2> PointThatReaches(const Layout& layout, const PlacedWidget& placed, const auto& isWanted) {
    // Only the part inside the clip is probed, so a widget scrolled out of view has no points.
    const Rect shown = placed.ScreenRect().Intersection(placed.clip);
    if (shown.IsEmpty()) return std::nullopt;
    // Up to fifteen tries, row by row: in a 100 by 100 area (50, 50), (15, 50), (85, 50), then the
    // row at 15. The rows at 2 and 98 find a widget of which only a thin strip is free.
    for (const float y : {0.5f, 0.15f, 0.85f, 0.02f, 0.98f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point = shown.corner + shown.size * Vec2(x, y);
            const PointerHandler* hit = HitTest(layout, point);
            if (hit && isWanted(*hit)) return point;
        }
    }
    return std::nullopt;
}

class Inspector {
public:
    explicit Inspector(Engine& engine) : layout(engine), screen(engine.Service<Screen>()) {
        for (const PlacedWidget& placed : layout.Widgets()) {
            const TapBlocker* blocker = placed.node->Get<TapBlocker>();
            if (blocker && blocker->covers && blocker->IsEnabled()) covers.emplace_back(&placed, blocker);
        }
    }

    ScreenReport Inspect() {
        for (const PlacedWidget& placed : layout.Widgets()) {
            AddTappable(placed);
            for (const Graphic* graphic : placed.graphics) {
                if (const auto* text = dynamic_cast<const Text*>(graphic)) AddText(placed, *text);
            }
        }
        return std::move(report);
    }

private:
    void AddTappable(const PlacedWidget& placed) {
        const PointerHandler* handler = placed.node->Get<PointerHandler>();
        if (!handler || !handler->IsTappable()) return;
        if (LeavesTheScreen(placed)) {
            report.problems.push_back(fmt::format("a tappable ({}) leaves the screen", placed.node->Path()));
        }
        const auto point = PointThatReaches(layout, placed, [&](const PointerHandler& hit) { return &hit == handler; });
        if (point) report.tappable.push_back({placed.node->Path(), placed.ScreenRect(), *point, placed.node});
    }

    void AddText(const PlacedWidget& placed, const Text& text) {
        const std::string words = text.GetPlainText();
        if (!Shows(placed) || text.color.a <= kFaintest || words.find_first_not_of(" \n") == std::string::npos) return;
        const Rect extent = text.Extent(placed.box.size);
        const Rect rect = placed.toScreen.Bounds(extent);
        // A line is taller than its letters, and that air may be shared or cut.
        const Rect letters = placed.toScreen.Bounds(extent.Inset({1, text.style.size * 0.22f}));
        const Rect shown = letters.Intersection(placed.clip);
        const bool mayBeCut = placed.passing || IsScrolled(placed);
        // A text with nothing in the clip is dropped here if it may be cut; otherwise it goes on,
        // to be reported as clipped or off the screen. Having no visible middle, it is tested for
        // covers at the clip's centre.
        if ((shown.IsEmpty() && mayBeCut) || IsCovered(placed, shown.IsEmpty() ? placed.clip.Center() : shown.Center()))
            return;

        if (!shown.IsEmpty()) report.texts.push_back({words, rect, placed.node});
        // Passing texts are listed but neither checked nor kept for the overlap test.
        if (placed.passing) return;
        const auto complain = [&](const std::string& fault) {
            report.problems.push_back(fmt::format("\"{}\" ({}) {}", words, placed.node->Path(), fault));
        };
        // Allows one unit of overflow on each side.
        if (!Rect{{0, 0}, placed.box.size}.Contains(extent.Inset(1))) complain("does not fit its rectangle");
        if (text.ShrinkIn(placed.box.size) < text.style.leastShrink * kReadable) {
            complain("is squeezed too small to read");
        }
        if (!mayBeCut && !placed.clip.Contains(letters)) {
            // Letters wholly on the screen can only have been cut by a widget that clips.
            complain(screen.Bounds().Contains(letters) ? "is clipped" : "leaves the screen");
        }
        for (const auto& [other, otherWords] : settledTexts) {
            if (!shown.Intersection(other).IsEmpty()) complain(fmt::format("overlaps \"{}\"", otherWords));
        }
        settledTexts.emplace_back(shown, words);
    }

    /// When more than a quarter of its width or height is past the edge: a close button may overhang a little. A list
    /// may run past the edge, and a marker in the world goes wherever the camera takes it.
    bool LeavesTheScreen(const PlacedWidget& placed) const {
        if (!Shows(placed) || IsScrolled(placed) || (placed.canvas && placed.canvas->IsInWorld())) return false;
        const Rect rect = placed.ScreenRect();
        const Rect bounds = screen.Bounds();
        const Vec2 shown = rect.Intersection(bounds).size;
        // Of 100 pixels, 70 shown is below 75 and counts as cut, while 80 passes.
        const bool isCut = shown.x < rect.size.x * kLeastShown || shown.y < rect.size.y * kLeastShown;
        // The centre may lie off the screen, where no cover would contain it, so it is pulled to
        // the edge.
        return isCut && !IsCovered(placed, glm::clamp(rect.Center(), bounds.corner, bounds.End()));
    }

    bool IsScrolled(const PlacedWidget& placed) const {
        const PlacedWidget* parent = layout.ParentOf(placed);
        return parent && (parent->widget->scrollAxis || IsScrolled(*parent));
    }

    bool IsCovered(const PlacedWidget& placed, Vec2 point) const {
        // Both pointers are into the layout's one vector, which is in drawing order, so a higher
        // address is drawn later, on top.
        return std::ranges::any_of(covers, [&](const auto& cover) {
            return cover.first > &placed && cover.first->Contains(point) && cover.second->Catches(layout, point);
        });
    }

    // `covers` points into this, so it must live as long and not be rebuilt.
    Layout layout;
    const Screen& screen;
    std::vector<std::pair<const PlacedWidget*, const TapBlocker*>> covers;
    std::vector<std::pair<Rect, std::string>> settledTexts;
    ScreenReport report;
};

}  // namespace

ScreenReport InspectScreen(Engine& engine) {
    return Inspector(engine).Inspect();
}

std::optional<Vec2> TapPointOf(Node& node) {
    const Layout layout(node.GetEngine());
    const PlacedWidget* placed = layout.Find(node);
    if (!placed) return std::nullopt;
    const PointerHandler* own = node.Get<PointerHandler>();
    // A node with a handler accepts that one alone. Without one, a tappable handler inside or
    // around it will do, such as the button around a label.
    return PointThatReaches(layout, *placed, [&](const PointerHandler& hit) {
        if (own) return &hit == own;
        return hit.IsTappable() && (hit.GetNode().IsWithin(node) || node.IsWithin(hit.GetNode()));
    });
}

void ScrollIntoView(Node& node) {
    for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        ScrollView* scroll = ancestor->Get<ScrollView>();
        if (!scroll) continue;
        const float atStart = scroll->OffsetOf(node, 0);
        const float atEnd = scroll->OffsetOf(node, 1);
        // Moves only when the offset is outside atEnd to atStart: with 100 and 300, 200 stays and
        // 350 scrolls. The loop goes on to outer scroll views, as each may hide the node.
        if (scroll->Offset() > atStart || scroll->Offset() < atEnd) scroll->ScrollTo(node, 0.5f);
    }
}

}  // namespace merrodale
