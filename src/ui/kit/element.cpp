/*
 * Records a layout as steps and children, then replays them on real nodes in Build. Modifiers that
 * shape a node are Prepared steps, which run before its children are built. Those that search for
 * a text or a picture are With steps, which run afterwards, since what they seek may be on a
 * child. Steps of one kind run in the order of the calls, so the last call wins. Build leaves the
 * recipe unchanged, so it can be copied and built again.
 */
#include "ui/kit/element.h"

#include <stdexcept>

#include "engine/widgets/tap_blocker.h"
#include "engine/widgets/text.h"
#include "ui/kit/button_click.h"
#include "ui/kit/texts.h"

namespace merrodale::kit {

Element::Element(const char* key) : Element(Label(key)) {}

Element Element::Blank(std::string name) {
    Element element;
    element.name = std::move(name);
    return element;
}

Node& Element::Build(Node& parent) const {
    // Without a name the steps below act on the parent itself, so a modifier called on a nameless
    // element changes whatever holds it.
    Node& node = name.empty() ? parent : parent.AddChild(name);
    // A nameless element must not hide its parent.
    if (hidden && &node != &parent) node.SetActive(false);
    for (const Step& step : before) {
        step(node);
    }
    for (const Element& child : children) {
        child.Build(node);
    }
    // A child's steps are finished by now, so the outer modifier wins: a label with FontSize(30)
    // in a row with FontSize(48) ends at 48 if it is the row's first text.
    for (const Step& step : after) {
        step(node);
    }
    return node;
}

Element& Element::Named(std::string nodeName) {
    name = std::move(nodeName);
    return *this;
}

Element& Element::Hidden() {
    hidden = true;
    return *this;
}

// Children are copied as they are at this moment. Modifiers called on the originals later do not
// reach the copies.
Element& Element::HoldingAll(const std::vector<Element>& more) {
    children.insert(children.end(), more.begin(), more.end());
    return *this;
}

// The variable is filled by Build, not by this call, and is held by reference, so it must still
// exist whenever the element is built.
Element& Element::Into(Node*& target) {
    return With([&target](Node& node) { target = &node; });
}

// GetOrAdd keeps the ButtonClick that a kit button has already added in an earlier step. The
// listener is copied for each build, so it must not count on being the only one.
Element& Element::OnTap(std::function<void()> listener) {
    return Prepared(
        [listener = std::move(listener)](Node& node) { node.GetOrAdd<ButtonClick>().AddListener(listener); });
}

Element& Element::Repeating() {
    return Prepared([](Node& node) { node.GetOrAdd<ButtonClick>().enableLongPressed = true; });
}

Element& Element::With(Step step) {
    after.push_back(std::move(step));
    return *this;
}

Element& Element::Prepared(Step step) {
    before.push_back(std::move(step));
    return *this;
}

Element& Element::Size(float width, float height) {
    return Width(width).Height(height);
}

Element& Element::Width(float width) {
    return Shaped([=](Widget& widget) { widget.size.x = width; });
}

Element& Element::Height(float height) {
    return Shaped([=](Widget& widget) { widget.size.y = height; });
}

Element& Element::MinSize(float width, float height) {
    return Shaped([=](Widget& widget) { widget.minSize = {width, height}; });
}

Element& Element::MaxWidth(float width) {
    return Shaped([=](Widget& widget) { widget.maxSize.x = width; });
}

Element& Element::Grow(float share) {
    return Shaped([=](Widget& widget) { widget.grow = share; });
}

Element& Element::Margin(Insets margin) {
    return Shaped([=](Widget& widget) { widget.margin = margin; });
}

Element& Element::Anchored(Align x, Align y) {
    return Shaped([=](Widget& widget) { widget.anchor = {x, y}; });
}

Element& Element::Floating() {
    return Shaped([](Widget& widget) { widget.floats = true; });
}

// The nudge is stored as the margin. Pinned therefore replaces an earlier Margin, and a Margin
// called after it replaces the nudge.
Element& Element::Pinned(float x, float y, Vec2 nudge) {
    return Margin({nudge.x, nudge.y, 0, 0}).Shaped([=](Widget& widget) { widget.pin = {x, y}; });
}

Element& Element::InSafeArea() {
    return Shaped([](Widget& widget) { widget.keepsToSafeArea = true; });
}

Element& Element::Passing() {
    return Shaped([](Widget& widget) { widget.passing = true; });
}

Element& Element::Tilted(float degrees) {
    return Prepared([=](Node& node) { node.SetLocalEuler({0, 0, degrees}); });
}

Element& Element::Padding(Insets padding) {
    return Shaped([=](Widget& widget) { widget.padding = padding; });
}

Element& Element::Gap(float gap) {
    return Shaped([=](Widget& widget) { widget.gap = gap; });
}

Element& Element::Content(Align x, Align y) {
    return Shaped([=](Widget& widget) { widget.contentAnchor = {x, y}; });
}

Element& Element::Plated(Tone tone, Finish finish, float radius) {
    return Prepared([=](Node& node) { node.Add<Plate>(node.Add<Panel>(), tone, finish, radius); });
}

Element& Element::Blocking() {
    return Prepared([](Node& node) { node.Add<TapBlocker>(); });
}

// Takes the first Graphic on the node or beneath it, and the build throws if there is none.
Element& Element::Tinted(Color color) {
    return With([=](Node& node) { Find<Graphic>(node).color = color; });
}

Element& Element::Literal(std::string text) {
    return With([text = std::move(text)](Node& node) { Find<Text>(node).SetText(text); });
}

Element& Element::FontSize(float size) {
    return With([=](Node& node) { Find<Text>(node).style.size = size; });
}

Element& Element::Left() {
    return With([](Node& node) { Find<Text>(node).style.align = Align::kStart; });
}

Element& Element::Right() {
    return With([](Node& node) { Find<Text>(node).style.align = Align::kEnd; });
}

Element& Element::Wrapping() {
    return With([](Node& node) { Find<Text>(node).style.wraps = true; });
}

// Reached while building, not while the recipe is written, so the path in the message is what
// leads back to the layout at fault.
void Element::ThrowMissing(const Node& node) {
    throw std::logic_error("The layout asks " + node.Path() + " for a component that it does not have");
}

Element& Element::Shaped(std::function<void(Widget&)> change) {
    return Prepared([change = std::move(change)](Node& node) { change(Widget::Of(node)); });
}

// The result has no name, so its children go straight into whatever holds it. A count of zero
// gives an element that builds nothing. `make` is called at once and is not kept.
Element Each(int count, const std::function<Element(int)>& make) {
    Element all;
    for (int i = 0; i < count; ++i) {
        all.Holding(make(i));
    }
    return all;
}

// Being nameless, the element hands `build` the parent, at its turn among its neighbours.
Element Custom(Element::Step build) {
    return Element().With(std::move(build));
}

}  // namespace merrodale::kit
