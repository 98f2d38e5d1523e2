#pragma once

// Elements that show a number or a state. Where one takes a text, pass a key or a text element.

#include "ui/kit/element.h"

namespace merrodale::kit {

/// A Slider. What it is given to hold, such as an Outlined text, lies over its middle.
Element ProgressBar(Tone tone = kGold, float height = 56);
/// A row on a small round plate: a timer, a count, a tag.
Element Pill(Tone tone = kNavy);
/// A price or an amount with its icon, on a dark pill.
Element PricePill(std::string icon, Element amount);
/// An icon over an amount, in a hollow: one of the things in a reward.
Element Item(Element icon, Element amount);
/// A white tile: an icon beside a caption, a value and what the next upgrade adds.
Element StatTile(std::string icon, Element caption, Element value, Element gain = {});

/// These three pin themselves to the top right corner of whatever holds them.
Element Badge(Element count);
Element RedDot();
/// A starred seal, gold or red.
Element Seal(Tone tone, Element text);

Element Ribbon(Element text);
/// A ribbon between two rules, heading a stretch of a list.
Element Section(Element text);

template <class... Children>
Element ProgressBar(Tone tone, const Element& first, const Children&... others) {
    return ProgressBar(tone).Holding(first, others...);
}
template <class... Children>
Element Pill(Tone tone, const Children&... children) {
    return Pill(tone).Holding(children...);
}

}  // namespace merrodale::kit
