/*
 * Builds the frames in which pages are shown: a dialog, a sheet at the foot of the screen, and a
 * full page. Each builder first gets the DialogShow of the root, because the close button and the
 * frame's tone depend on it, then stores the panel in it for showing. What lies behind is built
 * before what lies in front. The returned Frame holds the show, the panel and the body, the node
 * that holds the page's content.
 */
#include "ui/kit/frames.h"

#include "engine/widgets/image.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/pictures.h"
#include "ui/pages/dialog_show.h"
#include "ui/widgets/image_effect.h"

namespace merrodale::kit {
namespace {

constexpr float kPageWidth = 1080;
constexpr float kCurrencyBarHeight = 170;
// A sheet's lower corners lie this far below the screen.
constexpr float kSheetSkirt = 80;
constexpr float kSkylineHeight = 520;

// Takes pointers to members of Theme rather than colours, so the colours are read from the node's
// theme when it is built. The same member twice gives a plain surface.
Element Painted(std::string name, Color Theme::*top, Color Theme::*bottom) {
    return Element::Blank(std::move(name)).Prepared([=](Node& node) {
        const Theme& theme = Theme::Of(node);
        node.Add<Panel>(PanelStyle{.top = theme.*top, .bottom = theme.*bottom});
    });
}

Element Tiled(std::string sprite) {
    return Icon(std::move(sprite), Widget::kAuto).Floating().With([](Node& node) {
        node.Get<Image>()->mode = Image::Mode::kTiled;
    });
}

// Without a close button this is a nameless, empty element, which adds no node. An onClose of the
// header replaces show.OnClose() entirely, so that action must close the page itself if it should
// close.
Element CloseOf(const Header& header, DialogShow& show) {
    if (!header.hasClose) return {};
    return CloseButton().OnTap(header.onClose ? header.onClose : [&show] { show.OnClose(); });
}

Tone FrameTone(const Header& header, const DialogShow& show) {
    // A tone set by the theme overrides the one that the header asks for.
    return Theme::Of(show.GetNode()).frameTone.value_or(header.tone);
}

Element TitleBar(const Header& header, DialogShow& show) {
    Element title = Element(header.title).FontSize(58);
    // FontSize is kept off the empty element on purpose: with no node of its own, it would act on
    // the column and shrink the title to 30.
    Element words = Column(title, header.subtitle ? Element(*header.subtitle).FontSize(30) : Element()).Gap(-4).Grow();
    Element bar = Row().Named("Header").MinSize(0, 144).Padding({22, 8}).Gap(0);
    if (header.emblem) {
        // Modifiers change an element in place, so the const header's emblem is copied first.
        const Element tile = Stack(Element(*header.emblem).Size(124)).Size(164).Padding({0, 0, 0, 12});
        bar.Holding(Element(tile).Plated(header.emblemTone, Finish::kButton, 44).Margin({0, -50, 32, 12}),
                    words.Content(Align::kStart, Align::kCenter));
    } else {
        // The room opposite the close button keeps the title in the middle.
        bar.Holding(words.Content(Align::kAuto, Align::kCenter).Margin({header.hasClose ? 100.0f : 0, 0, 0, 0}));
    }
    return bar.Holding(CloseOf(header, show));
}

Element Framed(const Header& header, DialogShow& show, float width, Element paper) {
    // The rim is taken off both sides: a dialog 980 wide leaves 980 - 2 * 20 = 940 for its paper.
    constexpr float kRim = 20;
    // Whatever the paper holds, it must not push the close button off the screen.
    paper.MaxWidth(width - 2 * kRim);
    const Tone tone = FrameTone(header, show);
    // The Prepared step must come after Plated, whose own step adds the Panel that it looks up.
    paper.Named("Body").Plated(kPaper, Finish::kCard, 44).Grow().Prepared([tone](Node& node) {
        PanelStyle& style = node.Get<Panel>()->style;
        style.outline = Theme::Of(node).swatches[tone].lip;
        style.lipHeight = 0;
    });
    return Column(TitleBar(header, show), paper)
        .Named("Panel")
        .Plated(tone, Finish::kFrame, 60)
        .Width(width)
        .Padding({kRim, 0, kRim, kRim})
        .Gap(0)
        .InSafeArea();
}

Element PageTop(const Header& header, DialogShow& show) {
    // The band reaches past the sides and the top of the header but stops 64 units above its foot.
    // The sign stops 6 above it, and so hangs 58 units below the band.
    const Element band =
        Stack().Floating().Margin({-20, -200, -20, 64}).Plated(FrameTone(header, show), Finish::kCard, 0);
    // Starts at 170 - 8 = 162 units, tucked slightly under the currency bar's height.
    const Element sign = Column(Element(header.title).FontSize(64), header.subtitle.value_or(Element()))
                             .Plated(header.hasAwning ? kTeal : kGold, Finish::kButton, 40)
                             .MinSize(320, 120)
                             .MaxWidth(900)
                             .Padding({56, 8, 56, 22})
                             .Gap(-6)
                             .Content(Align::kAuto, Align::kCenter)
                             .Anchored(Align::kCenter, Align::kStart)
                             .Margin({0, kCurrencyBarHeight - 8, 0, 6});
    Element close = CloseOf(header, show);
    // The condition matters: without a close button the element is nameless, and these modifiers
    // would move the whole header instead.
    if (header.hasClose) close.Anchored(Align::kEnd, Align::kStart).Margin({0, kCurrencyBarHeight, 28, 0});
    return Stack(header.hasAwning ? Tiled("awning").Height(290).Anchored(Align::kAuto, Align::kStart) : band, sign,
                 close)
        .Named("Header");
}

}  // namespace

Header& Header::Toned(Tone value) {
    tone = value;
    return *this;
}

Header& Header::Subtitle(Element text) {
    subtitle = std::move(text);
    return *this;
}

Header& Header::Emblem(Element icon, Tone tileTone) {
    emblem = std::move(icon);
    emblemTone = tileTone;
    return *this;
}

Header& Header::Awning() {
    hasAwning = true;
    return *this;
}

Header& Header::OnClose(std::function<void()> action) {
    onClose = std::move(action);
    return *this;
}

Header& Header::WithoutClose() {
    hasClose = false;
    return *this;
}

// Covers the root and swallows taps, so that nothing beneath a dialog can be pressed.
Element Backdrop() {
    return Painted("Backdrop", &Theme::dimming, &Theme::dimming).Blocking();
}

Frame BuildDialog(Node& root, const Header& header, const Element& content) {
    auto& show = root.GetOrAdd<DialogShow>();
    Node* body = nullptr;
    Backdrop().Into(show.imageMask).Build(root);
    // The address is that of the node which Build returns, not of the temporary element. `body` is
    // null until this Build has run, so it may be dereferenced only below. The upper margin of 170
    // + 30 = 200 keeps the panel clear of the currency bar.
    show.main = &Framed(header, show, 980, Column(content).Padding(40).Gap(26).Into(body))
                     .Margin({0, kCurrencyBarHeight + 30, 0, 110})
                     .Anchored(Align::kCenter, Align::kCenter)
                     .Build(root);
    return {show, *show.main, *body};
}

Frame BuildSheet(Node& root, const Header& header, const Element& content) {
    auto& show = root.GetOrAdd<DialogShow>();
    Node* body = nullptr;
    // This backdrop has no colour and is not handed to the show: it only swallows taps.
    Element::Blank("Backdrop").Blocking().Build(root);
    // The sheet is 4 units wider than the page and sinks 80 below the screen, which hides its side
    // edges and lower corners. Less the rim of 20, the paper ends 60 below, so the body's lower
    // padding of 80 + 16 = 96 keeps the content 36 units above the screen's edge.
    show.bottom =
        &Framed(header, show, kPageWidth + 4, Column(content).Padding({30, 26, 30, kSheetSkirt + 16}).Into(body))
             .Margin({0, kCurrencyBarHeight + 60, 0, -kSheetSkirt})
             .Anchored(Align::kCenter, Align::kEnd)
             .Build(root);
    return {show, *show.bottom, *body};
}

Frame BuildFullPage(Node& root, const Header& header, const Element& content) {
    auto& show = root.GetOrAdd<DialogShow>();
    Node* body = nullptr;
    // On a wider screen the content stays 1080 wide while the background still fills the root.
    const Element column =
        Column(content).Named("Body").MaxWidth(kPageWidth).Padding({32, 18, 32, 10}).Grow().Into(body);
    const auto drifts = [](Node& pattern) { pattern.Add<ImageEffect>(*pattern.Get<Image>()); };
    show.useScaleShow = false;
    // There is no separate backdrop, so the panel itself swallows taps. Its children go from back
    // to front: pattern, skyline, content. Only the content keeps to the safe area, and the
    // painting runs to the edges of the screen.
    show.main = &Painted("Panel", &Theme::pageTop, &Theme::pageBottom)
                     .Blocking()
                     .Holding(Tiled("leaf_pattern").Tinted(Color().WithAlpha(0.05f)).With(drifts),
                              Tiled("skyline").Height(kSkylineHeight).Anchored(Align::kAuto, Align::kEnd),
                              Column(PageTop(header, show), column).Gap(0).InSafeArea())
                     .Build(root);
    return {show, *show.main, *body};
}

}  // namespace merrodale::kit
