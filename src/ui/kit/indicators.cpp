/*
 * Composes containers, icons and texts into small status elements, and dresses them with plates
 * and build steps. Texts take their colours from the nearest Plate above them, so an element
 * without a visible plate of its own registers an unseen one through Toned. The larger pieces
 * reuse the smaller: a price is a Pill, a red dot is a Badge, and a section is a Ribbon between
 * dividers.
 */
#include "ui/kit/indicators.h"

#include "engine/widgets/slider.h"
#include "ui/kit/containers.h"
#include "ui/kit/pictures.h"
#include "ui/kit/texts.h"
#include "ui/widgets/auto_rotate.h"

namespace merrodale::kit {
namespace {

// Colours the texts on a sprite as if it were a plate of that tone.
Element::Step Toned(Tone tone) {
    // A Plate needs a Panel to style, so the node gets one that is disabled at once. Ink finds the
    // Plate as usual, while the sprite stays the only background.
    return [tone](Node& node) {
        Panel& unseen = node.Add<Panel>();
        unseen.SetEnabled(false);
        node.Add<Plate>(unseen, tone, Finish::kFlat, 0.0f);
    };
}

}  // namespace

// Texts laid over the bar are coloured for the navy track, not for the fill, so they stay light
// with a dark outline even on a gold or white fill.
Element ProgressBar(Tone tone, float height) {
    return Stack().Named("Bar").Height(height).MinSize(100, 0).Prepared(Toned(kNavy)).Prepared([=](Node& node) {
        const Theme& theme = Theme::Of(node);
        node.Add<Slider>(theme.StyleOf(kNavy, Finish::kPill, height), theme.StyleOf(tone, Finish::kBarFill, height));
    });
}

Element Pill(Tone tone) {
    return Row()
        .Named("Pill")
        .Plated(tone, Finish::kPill, 60)
        .Padding({24, 4})
        .Gap(8)
        .Anchored(Align::kCenter, Align::kCenter);
}

// Pill pads its sides by 24, so the icon's margin of -36 carries it 12 past the left edge, and the
// outer margin of 12 reserves that space. The -12 above and below keeps the 68 icon from making
// the pill taller: it counts as 44.
Element PricePill(std::string icon, Element amount) {
    return Pill(kNavy, Icon(std::move(icon), 68).Margin({-36, -12, 0, -12}), amount.FontSize(34)).Margin({12, 0, 0, 0});
}

Element Item(Element icon, Element amount) {
    return Well(icon, amount.FontSize(34)).Named("Item").MinSize(128, 0).Gap(0);
}

// The column grows into the width that the icon leaves, and the card itself grows, so tiles placed
// in one row share its width.
Element StatTile(std::string icon, Element caption, Element value, Element gain) {
    const Element words = Column(caption.Left(), value.FontSize(46).Left(), gain).Gap(-5).Grow();
    return Card(kWhite, Row(Icon(std::move(icon), 84), Element(words).Content(Align::kStart, Align::kCenter)).Gap(14))
        .Named("Stat")
        .Padding({18, 12, 14, 18})
        .Grow();
}

// The minimum of 52 is twice the radius of 26, so a short count sits in a circle and a longer one
// stretches it into a pill.
Element Badge(Element count) {
    return Stack(count.FontSize(30))
        .Named("Badge")
        .Plated(kRed, Finish::kPill, 26)
        .MinSize(52, 52)
        .Padding({14, 0})
        .Pinned(1, 0, {-10, 8})
        .Prepared([](Node& node) {
            // Plated has to come first, since this step edits the Panel that it made. Color() is
            // white. Plate::SetTone would rebuild the whole style and lose both changes.
            PanelStyle& style = node.Get<Panel>()->style;
            style.outline = Color();
            style.shadow = 4;
        });
}

// Label gets no key here, so the mark is not looked up in the text table.
Element RedDot() {
    return Badge(Label().Literal("!")).Named("RedDot");
}

// Only kRed picks the red sprite; with another tone the picture is gold, while the text is still
// coloured for the tone passed in. AutoRotate sits on the icon alone, so the text keeps still as
// the rosette turns behind it.
Element Seal(Tone tone, Element text) {
    const auto turns = [](Node& rosette) { rosette.Add<AutoRotate>(-0.3f); };
    return Stack(Icon(tone == kRed ? "seal_red" : "seal_gold", Widget::kAuto).Floating().With(turns),
                 text.FontSize(34).Margin(16))
        .Named("Seal")
        .Size(120)
        .Prepared(Toned(tone))
        .Pinned(1, 0, {-36, 16})
        .Tilted(-8);
}

// The tails come before the band in the stack, so the band covers their inner ends. They are
// pushed 8 outwards from its sides, and the side margins of 56 keep neighbours clear of them.
Element Ribbon(Element text) {
    const Element band = Stack(text.FontSize(44)).Plated(kGold, Finish::kCard, 16).Padding({44, 2, 44, 12});
    return Stack(Icon("ribbon_left").Size(96, 62).Pinned(0, 0.68f, {-8, 0}),
                 Icon("ribbon_right").Size(96, 62).Pinned(1, 0.68f, {8, 0}), band)
        .Named("Ribbon")
        .MinSize(380, 72)
        .Margin({56, 0, 56, 8})
        .Anchored(Align::kCenter, Align::kCenter);
}

// Both dividers grow alike, which keeps the ribbon in the middle whatever the length of its text.
Element Section(Element text) {
    return Row(Divider().Grow(), Ribbon(std::move(text)), Divider().Grow()).Named("Section").Gap(0);
}

}  // namespace merrodale::kit
