#pragma once

// The three shapes of a page. Each fills the page's root, gives it a DialogShow that animates the frame, blocks taps on
// what lies beneath, and has a button named "Close". The children go into a column.

#include "ui/kit/element.h"

namespace merrodale {
class DialogShow;
}

namespace merrodale::kit {

/// The top of a frame. A text key or a text element stands for a plain blue one.
struct Header {
    Header(const char* key) : title(key) {}
    Header(Element title) : title(std::move(title)) {}

    Header& Toned(Tone value);
    Header& Subtitle(Element text);
    /// Stands on a tile that overhangs the top left corner of a dialog or sheet.
    Header& Emblem(Element icon, Tone tileTone = kOrange);
    /// Hangs the shop's awning over a full page.
    Header& Awning();
    /// What the close button does, in place of DialogShow::OnClose.
    Header& OnClose(std::function<void()> action);
    /// For a dialog whose own buttons close it.
    Header& WithoutClose();

    Element title;
    std::optional<Element> subtitle;
    std::optional<Element> emblem;
    Tone tone = kBlue;
    Tone emblemTone = kOrange;
    bool hasAwning = false;
    bool hasClose = true;
    std::function<void()> onClose;
};

struct Frame {
    DialogShow& show;
    Node& panel;  // what pops or slides in
    Node& body;   // the column
};

/// A panel in the middle of the dimmed screen, as tall as its content.
Frame BuildDialog(Node& root, const Header& header, const Element& content);
/// A panel that rises from the bottom edge and leaves the world in view above it.
Frame BuildSheet(Node& root, const Header& header, const Element& content);
/// The whole screen, with room for the currency bar at the top.
Frame BuildFullPage(Node& root, const Header& header, const Element& content);

template <class... Children>
Frame Dialog(Node& root, const Header& header, const Children&... children) {
    return BuildDialog(root, header, Element().Holding(children...));
}
template <class... Children>
Frame Sheet(Node& root, const Header& header, const Children&... children) {
    return BuildSheet(root, header, Element().Holding(children...));
}
template <class... Children>
Frame FullPage(Node& root, const Header& header, const Children&... children) {
    return BuildFullPage(root, header, Element().Holding(children...));
}

/// The dimming that swallows taps behind a page, for one that has no frame.
Element Backdrop();

}  // namespace merrodale::kit
