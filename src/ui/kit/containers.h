#pragma once

// Elements that arrange others. A child stretches across a row or column unless it has a size or an anchor.

#include "ui/kit/element.h"

namespace merrodale::kit {

Element Row();
Element Column();
/// Its children lie on top of each other, the last uppermost.
Element Stack();
Element Grid(int columns);
/// A column on a plate. Use kWhite or kLilac on paper, and any strong tone for things on offer.
Element Card(Tone tone);
/// A column in a shallow hollow of the plate beneath.
Element Well();
/// A column in a white speech bubble whose tail points down.
Element Bubble();

/// Pushes its neighbours in a row or column apart.
Element Spacer();
Element Divider();

/// A ScrollView that takes the spare room of its column. Into(Node*&) on `content` gives the node to add rows to.
Element Scroll(Element content);
Element SideScroll(Element content);

template <class... Children>
Element Row(const Children&... children) {
    return Row().Holding(children...);
}
template <class... Children>
Element Column(const Children&... children) {
    return Column().Holding(children...);
}
template <class... Children>
Element Stack(const Children&... children) {
    return Stack().Holding(children...);
}
template <class... Children>
Element Grid(int columns, const Children&... children) {
    return Grid(columns).Holding(children...);
}
template <class... Children>
Element Card(Tone tone, const Children&... children) {
    return Card(tone).Holding(children...);
}
template <class... Children>
Element Well(const Children&... children) {
    return Well().Holding(children...);
}
template <class... Children>
Element Bubble(const Children&... children) {
    return Bubble().Holding(children...);
}

}  // namespace merrodale::kit
