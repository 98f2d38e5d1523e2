/*
 * Makes the containers that the rest of the kit fills. Their flow is written to the Widget in
 * Prepared steps, before the children are built. Some of them colour themselves by the plate
 * beneath, which they look up while being built. That works because an ancestor's Plated step has
 * run by then, and it lets one recipe suit any tone.
 */
#include "ui/kit/containers.h"

#include "engine/widgets/scroll_view.h"
#include "ui/kit/pictures.h"

namespace merrodale::kit {
namespace {

constexpr float kGap = 20;

// The gap here is a default: a later call of Gap adds a later step, which overwrites it, as Grid
// does with 24.
Element Flowing(std::string name, Flow flow, int columns = 1) {
    return Element::Blank(std::move(name)).Gap(kGap).Prepared([=](Node& node) {
        Widget::Of(node).flow = flow;
        Widget::Of(node).columns = columns;
    });
}

/// The view reaches a little beyond its content, so that shadows and badges are not cut off.
Element Scrolling(Element& content, ScrollView::Direction direction, Insets reach, Insets room) {
    // `room` pads the content back in by what a negative `reach` lets the view stick out. In
    // SideScroll, -26 and 26 cancel, so the content stays in line with its neighbours. The
    // ScrollView is added in a With step because it needs the content node, the first child.
    return Element::Blank("Scroll")
        .Margin(reach)
        .Holding(Stack(content).Named("Content").Padding(room))
        .With([=](Node& node) { node.Add<ScrollView>(*node.Children().front(), direction); });
}

}  // namespace

Element Row() {
    return Flowing("Row", Flow::kRow).Content(Align::kCenter);
}

Element Column() {
    return Flowing("Column", Flow::kColumn);
}

Element Stack() {
    return Element::Blank("Stack");
}

Element Grid(int columns) {
    return Flowing("Grid", Flow::kGrid, columns).Gap(24);
}

Element Card(Tone tone) {
    return Column().Named("Card").Plated(tone).Padding({22, 18, 22, 26}).Gap(10).Content(Align::kAuto, Align::kCenter);
}

Element Well() {
    return Column()
        .Named("Well")
        .Padding({16, 12})
        .Gap(4)
        .Content(Align::kAuto, Align::kCenter)
        .Prepared([](Node& node) {
            const Tone tone = Plate::ToneUnder(node);
            const Swatch& swatch = Theme::Of(node).swatches[tone];
            // The shade is translucent, so the plate's own colour still shows through the hollow.
            const Color shade = (IsLight(tone) ? swatch.lip : swatch.dark).WithAlpha(0.36f);
            node.Add<Panel>(PanelStyle{.radius = 28, .top = shade, .bottom = shade});
        });
}

Element Bubble() {
    // The tail is 30 high and its middle lies 9 below the lower edge, so 24 units stick out and 6
    // overlap the bubble, leaving no gap. Being pinned, it takes no place in the column.
    return Column(Icon("bubble_tail").Size(48, 30).Pinned(0.5f, 1, {0, 9}))
        .Named("Bubble")
        .Plated(kWhite, Finish::kPill, 28)
        .Padding({24, 18})
        .Content(Align::kAuto, Align::kCenter)
        .Gap(8);
}

Element Spacer() {
    return Element::Blank("Spacer").Grow();
}

Element Divider() {
    return Element::Blank("Divider").Height(8).Prepared([](Node& node) {
        const Tone tone = Plate::ToneUnder(node);
        const Color line =
            IsLight(tone) ? Theme::Of(node).swatches[tone].lip.WithAlpha(0.6f) : Color::Hex(0xFFFFFF, 0.25f);
        node.Add<Panel>(PanelStyle{.radius = 4, .top = line, .bottom = line});
    });
}

Element Scroll(Element content) {
    // Grows into the spare room, whereas SideScroll does not.
    return Scrolling(content, ScrollView::Direction::kVertical, {-26, -10}, {26, 20, 26, 24}).Grow();
}

Element SideScroll(Element content) {
    return Scrolling(content, ScrollView::Direction::kHorizontal, {-26, -20}, {26, 20});
}

}  // namespace merrodale::kit
