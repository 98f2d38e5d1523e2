#include "engine/widgets/arrange.h"

#include <algorithm>

#include "engine/widgets/graphic.h"
#include "engine/widgets/widget.h"

namespace merrodale {
namespace {

using Group = std::vector<PlacedWidget*>;

bool Floats(const PlacedWidget& placed) {
    return placed.widget->floats || placed.widget->pin;
}

float ShareBefore(Align align) {
    return align == Align::kStart ? 0 : align == Align::kEnd ? 1 : 0.5f;
}

/// Lays a tree out along one axis. The children of a widget form tracks along it: one for each child of a row or column
/// that runs this way, one for each column or row of a grid, and otherwise a single one that they all share.
class AxisPass {
public:
    AxisPass(std::span<PlacedWidget> widgets, int axis) : widgets(widgets), axis(axis) {}

    void Measure(PlacedWidget& placed) const {
        const Widget& widget = *placed.widget;
        const std::vector<Track> tracks = TracksOf(placed);
        float natural = Gaps(widget, tracks) + widget.padding.Total()[axis];
        float least = natural;
        float perShare = 0;
        for (const Track& track : tracks) {
            if (SharesEvenly(track)) perShare = std::max(perShare, track.natural / track.grow);
        }
        for (const Track& track : tracks) {
            natural += SharesEvenly(track) ? perShare * track.grow : track.natural;
            least += track.least;
        }
        if (widget.scrollAxis == axis) least = 0;

        for (const Graphic* graphic : placed.graphics) {
            const float wanted = axis == 0 ? graphic->NaturalWidth() : graphic->HeightAt(placed.box.size.x);
            natural = std::max(natural, wanted);
            least = std::max(least, axis == 0 ? graphic->LeastWidth() : wanted);
        }
        placed.natural[axis] = Limited(widget, natural);
        placed.least[axis] = Limited(widget, least);
    }

    void PlaceChildren(const PlacedWidget& placed) const {
        const Widget& widget = *placed.widget;
        std::vector<Track> tracks = TracksOf(placed);
        const float room = placed.box.size[axis] - widget.padding.Total()[axis] - Gaps(widget, tracks);
        const float spare = ShareOut(tracks, room, widget.scrollAxis == axis);
        const Align gather = widget.contentAnchor[axis];

        float start = widget.padding.before[axis];
        if (gather != Align::kAuto && spare > 0) start += spare * ShareBefore(gather);
        for (const Track& track : tracks) {
            for (PlacedWidget* child : track.members) {
                Fit(*child, start, track.size, RunsAlong(widget) ? Align::kStretch : gather);
            }
            start += track.size + widget.gap;
        }
        for (const int index : placed.children) {
            if (Floats(widgets[index])) PlaceFloating(widgets[index], placed.box.size[axis]);
        }
    }

private:
    struct Track {
        Group members;
        float natural = 0;
        float least = 0;
        float firm = 0;  // what its members' fixed or least sizes hold it to, however short the room
        float grow = 0;
        float size = 0;
    };

    bool RunsAlong(const Widget& widget) const { return widget.flow == (axis == 0 ? Flow::kRow : Flow::kColumn); }
    bool SharesEvenly(const Track& track) const { return axis == 0 && track.grow > 0; }

    static float Gaps(const Widget& widget, const std::vector<Track>& tracks) {
        return tracks.empty() ? 0 : widget.gap * static_cast<float>(tracks.size() - 1);
    }

    float Firm(const Widget& widget) const {
        return widget.size[axis] != Widget::kAuto ? widget.size[axis] : widget.minSize[axis];
    }

    float Limited(const Widget& widget, float length) const {
        if (widget.size[axis] != Widget::kAuto) return widget.size[axis];
        return std::max(widget.minSize[axis], std::min(length, widget.maxSize[axis]));
    }

    std::vector<Track> TracksOf(const PlacedWidget& placed) const {
        const Widget& widget = *placed.widget;
        const bool isGrid = widget.flow == Flow::kGrid;
        std::vector<Track> tracks;
        if (isGrid && axis == 0) tracks.resize(widget.columns, {.grow = 1});

        size_t position = 0;
        for (const int index : placed.children) {
            PlacedWidget& child = widgets[index];
            if (Floats(child)) continue;
            const size_t cell = axis == 0 ? position % widget.columns : position / widget.columns;
            const size_t number = isGrid ? cell : RunsAlong(widget) ? position : 0;
            ++position;
            if (number == tracks.size()) tracks.emplace_back();
            Track& track = tracks[number];
            track.members.push_back(&child);
            track.natural = std::max(track.natural, child.natural[axis] + child.margin.Total()[axis]);
            track.least = std::max(track.least, child.least[axis] + child.margin.Total()[axis]);
            track.firm = std::max(track.firm, Firm(*child.widget) + child.margin.Total()[axis]);
            if (!isGrid) track.grow = RunsAlong(widget) ? child.widget->grow : 1;
        }
        return tracks;
    }

    // Sizes the tracks and returns the room left over.
    static float ShareOut(std::vector<Track>& tracks, float room, bool scrolls) {
        float give = 0;
        for (Track& track : tracks) {
            if (scrolls) track.least = track.natural;
            track.size = track.grow > 0 ? track.least : track.natural;
            give += track.size - track.least;
            room -= track.size;
        }
        if (room >= 0) return Grow(tracks, room);

        const float squeeze = give > 0 ? std::min(-room / give, 1.0f) : 0;
        for (Track& track : tracks) {
            track.size -= (track.size - track.least) * squeeze;
        }
        if (!scrolls) Cramp(tracks, -room - give);
        return 0;
    }

    // Still `missing` short with every track at its least: whatever has no fixed size gives way too, in proportion,
    // so that nothing pushes its neighbours out of the parent. The texts in it shrink further.
    static void Cramp(std::vector<Track>& tracks, float missing) {
        if (missing <= 0) return;
        float soft = 0;
        for (const Track& track : tracks) {
            soft += std::max(track.size - track.firm, 0.0f);
        }
        if (soft <= 0) return;
        const float cut = std::min(missing / soft, 1.0f);
        for (Track& track : tracks) {
            track.size -= std::max(track.size - track.firm, 0.0f) * cut;
        }
    }

    // Growing tracks end up in the proportion of their shares, except those that need more than that.
    static float Grow(std::vector<Track>& tracks, float spare) {
        std::vector<Track*> growing;
        float shares = 0;
        for (Track& track : tracks) {
            if (track.grow <= 0) continue;
            growing.push_back(&track);
            shares += track.grow;
            spare += track.size;
        }
        std::ranges::sort(growing, std::greater(), [](const Track* track) { return track->least / track->grow; });
        for (Track* track : growing) {
            track->size = std::max(track->least, spare * track->grow / shares);
            spare -= track->size;
            shares -= track->grow;
        }
        return spare;
    }

    void Fit(PlacedWidget& child, float start, float room, Align fallback) const {
        const Align align = child.widget->anchor[axis] == Align::kAuto ? fallback : child.widget->anchor[axis];
        room -= child.margin.Total()[axis];
        const bool stretches = align == Align::kAuto || align == Align::kStretch;
        const float length = Limited(*child.widget, stretches ? room : std::min(child.natural[axis], room));
        child.box.size[axis] = length;
        child.box.corner[axis] = start + child.margin.before[axis] + (room - length) * ShareBefore(align);
    }

    void PlaceFloating(PlacedWidget& child, float room) const {
        const Widget& widget = *child.widget;
        if (!widget.pin) return Fit(child, 0, room, Align::kAuto);
        child.box.size[axis] = child.natural[axis];
        child.box.corner[axis] = room * (*widget.pin)[axis] - child.natural[axis] * widget.pivot[axis] +
                                 child.margin.before[axis] - child.margin.after[axis];
    }

    std::span<PlacedWidget> widgets;
    int axis;
};

}  // namespace

void Arrange(std::span<PlacedWidget> widgets, int root, std::optional<Vec2> rootSize) {
    const std::span<PlacedWidget> tree = widgets.subspan(root);
    for (const int axis : {0, 1}) {
        const AxisPass pass(widgets, axis);
        std::for_each(tree.rbegin(), tree.rend(), [&](PlacedWidget& placed) { pass.Measure(placed); });
        tree.front().box.size[axis] = rootSize.value_or(tree.front().natural)[axis];
        for (const PlacedWidget& placed : tree) {
            pass.PlaceChildren(placed);
        }
    }
}

}  // namespace merrodale
