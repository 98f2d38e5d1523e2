#pragma once

#include <limits>
#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/geometry.h"

namespace merrodale {

enum class Align { kAuto, kStart, kCenter, kEnd, kStretch };

/// Start is left or top. Something that cannot stretch, because its size is fixed or capped, is centred instead.
struct Anchor {
    Align operator[](int axis) const { return axis == 0 ? x : y; }

    Align x = Align::kAuto;
    Align y = Align::kAuto;
};

/// How a widget arranges its children: on top of each other, side by side, one below the other, or in equal columns.
enum class Flow { kStack, kRow, kColumn, kGrid };

/// The rectangle of a node under a Canvas, in canvas units. A node without one behaves as if it had the defaults: it is
/// as large as its content and stretches to fill what its parent offers.
///
/// Layout never writes to the node. The node's local position (y up) is an offset from the place that layout gives it,
/// and its scale, z rotation and Opacity apply to the subtree about the pivot, so tweens and clips move widgets just as
/// they move models. Nothing is cached: change any field at any time.
class Widget : public Component {
public:
    static constexpr float kAuto = -1;

    /// The node's widget, added if it has none.
    static Widget& Of(Node& node);

    // Its own size and place.

    Vec2 size{kAuto};
    Vec2 minSize{0};
    Vec2 maxSize{std::numeric_limits<float>::infinity()};
    float grow = 0;  // its share of the spare room in a row or column
    Anchor anchor;
    Insets margin;
    bool keepsToSafeArea = false;  // adds the screen's unsafe edges to the margin
    bool floats = false;           // lies over the parent's whole rectangle, and neither takes nor asks for room in it
    std::optional<Vec2> pin;       // floats with its pivot on this fraction of the parent, from the top left
    Vec2 pivot{0.5f};

    // Its children.

    Flow flow = Flow::kStack;
    Insets padding;
    float gap = 0;
    int columns = 1;
    Anchor contentAnchor;           // for children without an anchor; along a row or column, where they gather
    std::optional<int> scrollAxis;  // set by ScrollView: along this axis the children may be longer than the widget

    // Its look, subtree included.

    bool clips = false;
    bool grey = false;
    float brightness = 1;
    bool passing = false;  // a toast, a flying number: its texts may overlap others and leave the screen
};

}  // namespace merrodale
